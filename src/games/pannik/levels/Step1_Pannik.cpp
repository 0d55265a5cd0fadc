/*
 * Runs a shopping game: twenty items are asked for, section by section, and the player brings the
 * matching shelf into view, picks the item up and drops it in the trolley. decideSection draws a
 * section, decideOrder draws one of its items and requests it, and a correct drop in placeInTrolly
 * calls decideOrder again, so the chain drives itself. onEnter, the tick handler, starts the walk
 * and times the pauses after a finished section and after the last item. A section tap sets
 * screenToGo; moveRack, checkDestiny and changeButton, which clips can reach by name through
 * callLevel, then carry the shelves there.
 */
#include "games/pannik/levels/Step1_Pannik.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "engine/runtime/Runtime.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/pannik/Pannik.h"

namespace pannik {

namespace {

using SC = SoundController_Pannik;

// Several shelf objects can share one copy: carrot1 and carrot2 both use "Dcarrot" but fly back to
// different points. The copy's name without its leading D is the item's kind, which requests and
// trolley slots use.
struct Pickable {
  const char* name;
  const char* copy;
  double x;
  double y;
};

// A section of the aisle: its request name, button target, rack label, the
// `screen` clip that marks it and the frame of `hand1` pointing at its button.
struct Section {
  // Matched against currentOrder and also used as a frame label of the bubble's hint.
  const char* order;
  // The stem of several names that must agree: for "Veg" they are the button "btnVeg" and the rack
  // labels "screen_Veg" and "At" + "Veg".
  const char* target;
  const char* screen;
  int handFrame;
};

// The hand frames start at 3 because this level uses frame 1 of hand1 as its resting state and
// frame 2 while the requested item is being carried.
constexpr std::array<Section, 5> kSections = {{{"veg", "Veg", "screen1", 3},
                                               {"fruit", "Fruits", "screen2", 4},
                                               {"spice", "Spices", "screen3", 5},
                                               {"dairy", "Dairy", "screen4", 6},
                                               {"tool", "Tools", "screen5", 7}}};

// Returns null for anything that is not a section name; showOrder relies on this to tell a section
// hint from an item hint such as "fr_potato".
const Section* sectionByOrder(const std::string& order) {
  for (const auto& s : kSections)
    if (order == s.order) return &s;
  return nullptr;
}

// Same scan by button target, so "Dairy" finds the section marked by screen4; null when nothing
// matches.
const Section* sectionByTarget(const std::string& target) {
  for (const auto& s : kSections)
    if (target == s.target) return &s;
  return nullptr;
}

// The twenty items of the shopping list, as the kinds of their copies.
constexpr std::array<const char*, 20> kListKinds = {
    "potato", "carrot", "pumpkin", "apple",   "juice",   "salt",  "pepper",
    "milk",   "butter", "spoon1",  "spoon2",  "plate",   "bowl1", "bowl2",
    "bowl3",  "pan",    "stove",   "blender", "spatula", "knife"};

// Compares the whole kind, so "spoon1" is on the list while "spoon3" and "spatula1", which can
// also be picked up, are not.
bool onList(const std::string& kind) {
  return std::find(kListKinds.begin(), kListKinds.end(), kind) != kListKinds.end();
}

// Pickable objects: name, copy, fly-back point.
constexpr Pickable kPickables[] = {
    {"carrot1", "Dcarrot", 38, 142},
    {"carrot2", "Dcarrot", 110, 134},
    {"tomato1", "Dtomato", 45, 272},
    {"tomato2", "Dtomato", 120, 240},
    {"capcicum1", "Dcapcicum", 50, 398},
    {"capcicum2", "Dcapcicum", 116, 348},
    {"brinjal1", "Dbrinjal", 569, 132},
    {"brinjal2", "Dbrinjal", 645, 141},
    {"potato1", "Dpotato", 573.2, 238.1},
    {"potato2", "Dpotato", 656, 280},
    {"pumpkin1", "Dpumpkin", 578, 358},
    {"pumpkin2", "Dpumpkin", 643, 419},
    {"pineapple1", "Dpineapple", 44, 159},
    {"pineapple2", "Dpineapple", 111, 138},
    {"strawberry1", "Dstrawberry", 40, 268},
    {"strawberry2", "Dstrawberry", 105, 243},
    {"juice1", "Djuice", 36, 421},
    {"juice2", "Djuice", 82, 374},
    {"juice3", "Djuice", 126, 339},
    {"grapes1", "Dgrapes", 652, 137},
    {"grapes2", "Dgrapes", 573, 135},
    {"banana1", "Dbanana", 651, 284},
    {"banana2", "Dbanana", 580, 247},
    {"apple1", "Dapple", 651, 408},
    {"apple2", "Dapple", 579, 353},
    {"salt1", "Dsalt", 150, 243},
    {"salt2", "Dsalt", 115, 262},
    {"salt3", "Dsalt", 75, 281},
    {"salt4", "Dsalt", 32, 308},
    {"cinnamon1", "Dcinnamon", 135, 144},
    {"cinnamon2", "Dcinnamon", 98, 147},
    {"cinnamon3", "Dcinnamon", 62, 155},
    {"cinnamon4", "Dcinnamon", 19, 162},
    {"nutmeg1", "Dnutmeg", 146, 336},
    {"nutmeg2", "Dnutmeg", 118, 360},
    {"nutmeg3", "Dnutmeg", 81, 393},
    {"nutmeg4", "Dnutmeg", 39, 428},
    {"pepper1", "Dpepper", 665, 161},
    {"pepper2", "Dpepper", 619, 153},
    {"pepper3", "Dpepper", 573, 147},
    {"pepper4", "Dpepper", 536, 141},
    {"wpepper1", "Dwpepper", 655, 298},
    {"wpepper2", "Dwpepper", 609, 277},
    {"wpepper3", "Dwpepper", 572, 256},
    {"wpepper4", "Dwpepper", 534, 236},
    {"cin1", "Dcin", 661, 445},
    {"cin2", "Dcin", 621, 413},
    {"cin3", "Dcin", 586, 382},
    {"cin4", "Dcin", 554, 356},
    {"cin5", "Dcin", 525, 330},
    {"cmilk1", "Dcmilk", 24, 155},
    {"cmilk2", "Dcmilk", 71, 150},
    {"cmilk3", "Dcmilk", 119, 144},
    {"cmilk4", "Dcmilk", 160, 138},
    {"wcream1", "Dwcream", 32, 282},
    {"wcream2", "Dwcream", 72, 261},
    {"wcream3", "Dwcream", 112, 244},
    {"wcream4", "Dwcream", 146, 225},
    {"packet1", "Dpacket", 20, 445},
    {"packet2", "Dpacket", 66, 404},
    {"packet3", "Dpacket", 106, 370},
    {"packet4", "Dpacket", 137, 341},
    {"butter1", "Dbutter", 665, 171},
    {"butter2", "Dbutter", 609, 162},
    {"butter3", "Dbutter", 555, 153},
    {"milk1", "Dmilk", 655, 268},
    {"milk2", "Dmilk", 612, 253},
    {"milk3", "Dmilk", 575, 237},
    {"milk4", "Dmilk", 539, 221},
    {"milk5", "Dmilk", 684, 293},
    {"cream1", "Dcream", 678, 430},
    {"cream2", "Dcream", 632, 391},
    {"cream3", "Dcream", 595, 361},
    {"cream4", "Dcream", 558, 331},
    {"spatula", "Dspatula", 88, 275},
    {"bowl1", "Dbowl1", 62, 416},
    {"bowl2", "Dbowl2", 113, 380},
    {"bowl3", "Dbowl3", 150, 342},
    {"blender", "Dblender", 575, 156},
    {"plate", "Dplate", 665, 416},
    {"pan", "Dpan", 561, 343},
    {"spoon1", "Dspoon1", 648, 297},
    {"spoon2", "Dspoon2", 618, 281},
    {"knife", "Dknife", 559, 255},
    {"stove", "Dstove", 627, 390},
    {"bottle1", "Dbottle1", 35, 138},
    {"bottle2", "Dbottle2", 110, 135},
    {"whisk", "Dwhisk", 51, 291},
    {"bigKnife", "DbigKnife", 21, 310},
    {"spatula1", "Dspatula1", 119, 257},
    {"bowl4", "Dbowl4", 55, 377},
    {"bowl5", "Dbowl5", 18, 459},
    {"bowl6", "Dbowl6", 95, 344},
    {"bowl7", "Dbowl7", 8, 412},
    {"mixer", "Dmixer", 655, 142},
    {"spoon3", "Dspoon3", 581, 265},
    {"folk", "Dfolk", 665, 313},
};

// Hover tips: object, tool label and position.
constexpr std::pair<const char*, machinery::ToolTip> kToolTips[] = {
    {"carrot1", {"carrot", 74.85, 76.35}},
    {"carrot2", {"carrot", 74.85, 76.35}},
    {"tomato1", {"tomato", 60.1, 188}},
    {"tomato2", {"tomato", 60.1, 188}},
    {"capcicum1", {"capcicum", 59.85, 308.4}},
    {"capcicum2", {"capcicum", 59.85, 308.4}},
    {"brinjal1", {"brinjal", 596.75, 74.6}},
    {"brinjal2", {"brinjal", 596.75, 74.6}},
    {"potato1", {"potato", 624.75, 191.4}},
    {"potato2", {"potato", 624.75, 191.4}},
    {"pumpkin1", {"pumpkin", 638.75, 323.7}},
    {"pumpkin2", {"pumpkin", 638.75, 323.7}},
    {"pineapple1", {"pineapple", 60.6, 81.65}},
    {"pineapple2", {"pineapple", 60.6, 81.65}},
    {"strawberry1", {"strawberry", 48.75, 180.15}},
    {"strawberry2", {"strawberry", 48.75, 180.15}},
    {"banana1", {"banana", 643.85, 205.15}},
    {"banana2", {"banana", 643.85, 205.15}},
    {"grapes1", {"grapes", 601.35, 74.6}},
    {"grapes2", {"grapes", 601.35, 74.6}},
    {"apple1", {"apple", 696.85, 299.2}},
    {"apple2", {"apple", 696.85, 299.2}},
    {"juice1", {"juice", 62.65, 312.4}},
    {"juice2", {"juice", 62.65, 312.4}},
    {"juice3", {"juice", 62.65, 312.4}},
    {"salt1", {"salt", 89.65, 208.4}},
    {"salt2", {"salt", 89.65, 208.4}},
    {"salt3", {"salt", 89.65, 208.4}},
    {"salt4", {"salt", 89.65, 208.4}},
    {"cinnamon1", {"cinnamon", 76.95, 98.3}},
    {"cinnamon2", {"cinnamon", 76.95, 98.3}},
    {"cinnamon3", {"cinnamon", 76.95, 98.3}},
    {"cinnamon4", {"cinnamon", 76.95, 98.3}},
    {"cin1", {"cin", 619.05, 313.9}},
    {"cin2", {"cin", 619.05, 313.9}},
    {"cin3", {"cin", 619.05, 313.9}},
    {"cin4", {"cin", 619.05, 313.9}},
    {"cin5", {"cin", 619.05, 313.9}},
    {"nutmeg1", {"nutmeg", 69.4, 327.9}},
    {"nutmeg2", {"nutmeg", 69.4, 327.9}},
    {"nutmeg3", {"nutmeg", 69.4, 327.9}},
    {"nutmeg4", {"nutmeg", 69.4, 327.9}},
    {"pepper1", {"pepper", 605.2, 101.6}},
    {"pepper2", {"pepper", 605.2, 101.6}},
    {"pepper3", {"pepper", 605.2, 101.6}},
    {"pepper4", {"pepper", 605.2, 101.6}},
    {"wpepper1", {"wpepper", 605.2, 189.65}},
    {"wpepper2", {"wpepper", 605.2, 189.65}},
    {"wpepper3", {"wpepper", 605.2, 189.65}},
    {"wpepper4", {"wpepper", 605.2, 189.65}},
    {"cmilk1", {"cmilk", 92.05, 89.95}},
    {"cmilk2", {"cmilk", 92.05, 89.95}},
    {"cmilk3", {"cmilk", 92.05, 89.95}},
    {"cmilk4", {"cmilk", 92.05, 89.95}},
    {"wcream1", {"wcream", 83.55, 181.2}},
    {"wcream2", {"wcream", 83.55, 181.2}},
    {"wcream3", {"wcream", 83.55, 181.2}},
    {"wcream4", {"wcream", 83.55, 181.2}},
    {"butter1", {"butter", 617.4, 123.85}},
    {"butter2", {"butter", 617.4, 123.85}},
    {"butter3", {"butter", 617.4, 123.85}},
    {"milk1", {"milk", 608.4, 189.45}},
    {"milk2", {"milk", 608.4, 189.45}},
    {"milk3", {"milk", 608.4, 189.45}},
    {"milk4", {"milk", 608.4, 189.45}},
    {"milk5", {"milk", 608.4, 189.45}},
    {"packet1", {"packet", 64.15, 328.85}},
    {"packet2", {"packet", 64.15, 328.85}},
    {"packet3", {"packet", 64.15, 328.85}},
    {"packet4", {"packet", 64.15, 328.85}},
    {"cream1", {"cream", 617.8, 293.9}},
    {"cream2", {"cream", 617.8, 293.9}},
    {"cream3", {"cream", 617.8, 293.9}},
    {"cream4", {"cream", 617.8, 293.9}},
    {"bottle1", {"bottle", 67.5, 88.55}},
    {"bottle2", {"bottle", 67.5, 88.55}},
    {"bigKnife", {"knife", 31.45, 294.9}},
    {"whisk", {"whisk", 64.25, 270.9}},
    {"spatula", {"spatula", 65.85, 226.1}},
    {"spatula1", {"spatula", 65.85, 226.1}},
    {"bowl1", {"bowl", 144.6, 311.2}},
    {"bowl2", {"bowl", 144.6, 311.2}},
    {"bowl3", {"bowl", 144.6, 311.2}},
    {"bowl4", {"bowl", 144.6, 311.2}},
    {"bowl5", {"bowl", 144.6, 311.2}},
    {"bowl6", {"bowl", 144.6, 311.2}},
    {"bowl7", {"bowl", 144.6, 311.2}},
    {"blender", {"blender", 575.35, 122.95}},
    {"mixer", {"mixer", 636.3, 75.7}},
    {"knife", {"pknife", 553.05, 228.5}},
    {"spoon1", {"spoon", 658, 258.75}},
    {"spoon2", {"spoon", 658, 258.75}},
    {"spoon3", {"spoon", 658, 258.75}},
    {"folk", {"folk", 666, 294.75}},
    {"pan", {"pan", 564.3, 293.15}},
    {"stove", {"stove", 621.1, 342.75}},
    {"plate", {"plate", 655.6, 379.8}},
};

// Scans the table by exact object name. Null means the tapped thing cannot be picked up, which is
// how pickTap ignores taps on scenery.
const Pickable* pickable(const std::string& name) {
  for (const auto& p : kPickables)
    if (name == p.name) return &p;
  return nullptr;
}

// A random element of `list`, taken out of it.
std::string draw(std::vector<std::string>& list) {
  // The list must not be empty, since size() - 1 would wrap around; both callers check first. With
  // three entries and r = 0.7, the product 2.1 is floored to index 2, and the min below keeps the
  // index in range should r reach 1.
  const double r = engine::Runtime::current().random().next();
  auto index = static_cast<std::size_t>(std::floor(r * static_cast<double>(list.size())));
  index = std::min(index, list.size() - 1);
  std::string item = list[index];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  return item;
}

// Turns the raw pointer from a lookup into shared ownership, as attachDragObject takes shared
// pointers. A null object, or one that is not a Sprite, gives null.
std::shared_ptr<engine::Sprite> sharedSprite(engine::DisplayObject* object) {
  return object ? std::dynamic_pointer_cast<engine::Sprite>(object->shared_from_this()) : nullptr;
}

}  // namespace

// Sets the opening picture: shelves and background on their first frame, the baby at the back, the
// trolley empty. Each listed kind has a slot named R plus the kind, such as "Rpotato". A hidden
// slot means "not yet collected", and placeInTrolly refuses an item whose slot is already visible.
Step1_Pannik::Step1_Pannik() : KitchenLevel(machinery::kLevel1Params) {
  m.construct();
  if (auto* rack = m.clip("rack")) rack->gotoAndStop(1);
  if (auto* bg = m.clip("bg")) bg->gotoAndStop(1);
  if (auto* baby = m.clip("baby")) baby->gotoAndStop("AtBack");
  for (const char* kind : kListKinds)
    if (auto* slot = m.find(std::string("baby.innerBaby.trolly.R") + kind)) slot->setVisible(false);
}

// --- the machinery's hooks ---

bool Step1_Pannik::ownCue(const std::string& cue) {
  // Returns true for the two cues this level plays itself, "clap" and "no"; every other cue
  // returns false.
  if (cue == "clap") {
    machinery::playSound(SC::SOUND_CLAP);
    return true;
  }
  if (cue == "no") {
    machinery::playSound(SC::SOUND_NO);
    return true;
  }
  return false;
}

// Once the carried copy is back, the hand returns to rest from the frame pickTap may have put it
// on.
void Step1_Pannik::afterFlyBack() {
  if (auto* hand = m.clip("hand1")) hand->gotoAndStop(1);
}

// Fills the lists that the requests are drawn from. Together the five section lists hold exactly
// the twenty kinds of kListKinds; a kind added here but not there would be sent back by onDown
// instead of placed. Their order does not matter, because draw picks at random.
void Step1_Pannik::init() {
  Step_Pannik::init();
  m.initTweens();
  hitTrollyTakesTaps(false);
  itemArray = {"veg", "fruit", "spice", "tool", "dairy"};
  vegArray = {"potato", "carrot", "pumpkin"};
  fruitArray = {"apple", "juice"};
  spiceArray = {"salt", "pepper"};
  dairyArray = {"milk", "butter"};
  toolArray = {"spoon1", "spoon2", "plate",   "bowl1",   "bowl2", "bowl3",
               "pan",    "stove",  "blender", "spatula", "knife"};
  m.canShow = true;
}

engine::MovieClip* Step1_Pannik::faceClip() const {
  return m.clip("baby.innerBaby.baby1");
}

// Switches pointer input of the drop area. It starts off, and pickTap turns it on once a copy is
// being carried.
void Step1_Pannik::hitTrollyTakesTaps(bool on) {
  if (auto* hit = m.find("hitTrolly"))
    if (auto* interactive = hit->asInteractive()) interactive->setMouseEnabled(on);
}

// The strings are the contract with callers that know the level only by method name, so renaming a
// method here must leave its string as it is.
bool Step1_Pannik::callLevel(const std::string& method) {
  static constexpr common::levels::LevelCall<Step1_Pannik> calls[] = {
      {"decideSection", &Step1_Pannik::decideSection},
      {"decideOrder", &Step1_Pannik::decideOrder},
      {"showOrder", &Step1_Pannik::showOrder},
      {"moveRack", &Step1_Pannik::moveRack},
      {"checkDestiny", &Step1_Pannik::checkDestiny},
      {"checkDestiny1", &Step1_Pannik::checkDestiny1},
      {"changeButton", &Step1_Pannik::changeButton},
      {"placeInTrolly", &Step1_Pannik::placeInTrolly},
      {"showLevelUp", &Step1_Pannik::showLevelUp},
      {"BabyReaction", &Step1_Pannik::BabyReaction},
      {"attachHand", &Step1_Pannik::attachHand},
      {"updateScoreBar", &Step1_Pannik::updateScoreBar},
      {"removeDragObject", &Step1_Pannik::removeDragObject},
  };
  return common::levels::callByName<Step1_Pannik>(*this, calls, method);
}

// --- the tick ---

void Step1_Pannik::onEnter(engine::Event&) {
  // The score is written before the early returns, so it is refreshed even on paused ticks and
  // while the level-up panel is open.
  m.writeScore();
  if (m.pausedStep()) return;
  if (m.levelPop) return;
  m.attachHand();
  m.loopStops();
  if (startWalk) {
    ++walkWait;
    // The test is for equality, so the walk starts once although the counter keeps rising. From
    // here screenToGo is set, which lets checkDestiny and checkDestiny1 act and makes sectionTap
    // refuse a tap on btnVeg, the shelf already in view.
    if (walkWait == 15) {
      if (auto* baby = m.clip("baby")) baby->gotoAndPlay("fr_ahead");
      if (auto* bubble = m.find("bubble")) bubble->setVisible(false);
      currentPos = "screen_Veg";
      screenToGo = "Veg";
    }
  }
  m.firstRequestStep([this] { decideSection(); });
  m.carriedCopyStep();
  m.clockStep();
  // A time-out has ended the level: nothing more may happen on this tick
  // (a hold ending now must not open the level-up panel of a lost level).
  if (m.endGame) return;
  reactionHolds();
  m.barWindowStep();
  m.bubbleStep(false);
  // isWaiting is set during a shelf trip and during the happy and laughing holds; BabyReaction is
  // skipped for as long as it lasts.
  if (m.isWaiting) return;
  m.BabyReaction();
}

// Counts ticks while the face stays on a rejoicing label and acts when the count reaches the hold
// length. Both cases share happyCnt and test for equality, so each must reset it to zero or the
// next hold would end at the wrong time.
void Step1_Pannik::reactionHolds() {
  engine::MovieClip* face = faceClip();
  const std::string label = face ? face->currentLabel() : std::string();
  if (label == "happy" && m.isHappy) {
    // The pause after a finished section. With the clapping stopped and isWaiting cleared,
    // decideSection draws the next section; decideOrder enters this pause only while itemArray
    // still has one.
    if (++m.happyCnt == m.params().firstHold) {
      machinery::stopSound(SC::SOUND_CLAP);
      m.faceTo("normal");
      m.waitingTime = 0;
      m.isWaiting = false;
      m.happyCnt = 0;
      decideSection();
    }
  } else if (label == "endLaugh" && m.isHappy) {
    // The pause after the last item. The sound panel stops taking input, and levelPop makes later
    // ticks return right after the score is written.
    if (++m.happyCnt == m.params().finalHold) {
      machinery::stopSound(SC::SOUND_LAUGH);
      m.isHappy = false;
      m.happyCnt = 0;
      if (auto* panel = dynamic_cast<engine::DisplayObjectContainer*>(m.find("soundPannel"))) {
        panel->setMouseEnabled(false);
        panel->setMouseChildren(false);
      }
      m.levelPop = true;
      showLevelUp();
    }
  }
}

// --- requests ---

std::vector<std::string>* Step1_Pannik::sectionList(const std::string& section) {
  // Returns a pointer into the level's own members, so drawing through it shrinks the real list.
  // An unknown name gives null, which decideOrder handles like an emptied section.
  if (section == "veg") return &vegArray;
  if (section == "fruit") return &fruitArray;
  if (section == "spice") return &spiceArray;
  if (section == "dairy") return &dairyArray;
  if (section == "tool") return &toolArray;
  return nullptr;
}

// Translates the section name to the rack's label before comparing: "fruit" has the target
// "Fruits", so the rack must be on "screen_Fruits". A missing rack counts as not showing it.
bool Step1_Pannik::rackShowsSection(const std::string& section) const {
  const Section* s = sectionByOrder(section);
  engine::MovieClip* rack = m.clip("rack");
  return s && rack && rack->currentLabel() == std::string("screen_") + s->target;
}

// Drawing removes the section from itemArray, so each section comes up once. With none left,
// nothing happens and currentOrder keeps its value.
void Step1_Pannik::decideSection() {
  if (itemArray.empty()) return;
  currentOrder = draw(itemArray);
  decideOrder();
}

// Chooses among three cases: another item of the current section, applause because this section is
// done but others remain, or the closing laugh because nothing is left.
void Step1_Pannik::decideOrder() {
  if (currentOrder.empty()) return;
  std::vector<std::string>* list = sectionList(currentOrder);
  if (list && !list->empty()) {
    // Drawing "potato" from the veg list requests "fr_potato". The hint then shows nextAction if
    // the vegetable shelf is in view, and otherwise the section label "veg", so the player first
    // learns where to go.
    m.request("fr_" + draw(*list));
    if (auto* hint = m.clip("bubble.hint"))
      hint->gotoAndStop(rackShowsSection(currentOrder) ? m.nextAction : currentOrder);
  } else if (!itemArray.empty()) {
    // Only the reaction starts here; the next section is drawn by reactionHolds when the hold
    // ends, and that needs both the "happy" label and isHappy.
    m.faceTo("happy");
    playEffects("clap");
    m.isWaiting = true;
    m.isHappy = true;
  } else {
    // Picking, tool tips and the pause button are shut off, so that the laugh can run through to
    // the level-up panel opened by reactionHolds.
    m.fillBar();
    m.faceTo("endLaugh");
    m.rejectTool = true;
    playEffects("laugh");
    canPick = false;
    if (auto* pause = m.find("btnPause"))
      if (auto* interactive = pause->asInteractive()) interactive->setMouseEnabled(false);
    m.isWaiting = true;
    m.isHappy = true;
  }
}

// Picks the hint again rather than keeping the one from decideOrder, because the shelf in view may
// have changed since: after a trip to the right section it turns from the section label to the
// item.
void Step1_Pannik::showOrder() {
  m.isWaiting = false;
  if (auto* bubble = m.find("bubble")) bubble->setVisible(true);
  if (auto* hint = m.clip("bubble.hint")) {
    hint->gotoAndStop(rackShowsSection(currentOrder) ? m.nextAction : currentOrder);
    // When the hint shows an item, no section matches its label and the hand stays put. For "veg"
    // the hand goes to frame 3, and only until the first correct drop clears showDirection.
    const Section* s = sectionByOrder(hint->currentLabel());
    if (showDirection && s)
      if (auto* hand = m.clip("hand1")) hand->gotoAndStop(s->handFrame);
  }
  m.faceTo("normal");
}

// --- the trolley's trip ---

void Step1_Pannik::sectionTap(const std::string& name) {
  // No trip starts while an item is carried or picking is disabled.
  if (m.dragObject || !canPick) return;
  // Drops the "btn" prefix: "btnFruits" becomes "Fruits". The name must have at least three
  // characters, which holds for the five button names onDown passes.
  const std::string target = name.substr(3);
  engine::DisplayObject* bubble = m.find("bubble");
  if (target == screenToGo || !m.canAct() || !bubble || !bubble->visible()) return;
  screenToGo = target;
  playEffects("click");
  if (auto* hand = m.clip("hand1")) hand->gotoAndStop(1);
  // Clearing canPick and hiding the bubble make further section taps fail the checks above while
  // the trip is under way.
  canPick = false;
  m.isWaiting = true;
  bubble->setVisible(false);
  calmFace("normal");
  // Clears the marks of all sections; changeButton later sets the one for the shelf that was
  // reached.
  for (const auto& s : kSections)
    if (auto* screen = m.clip(s.screen)) screen->gotoAndStop(1);
  if (auto* baby = m.clip("baby")) baby->gotoAndPlay("fr_back");
}

// Picks the direction from the section being left and the one wanted, along the order Veg, Fruits,
// Spices, Dairy, Tools. Leaving Fruits for Veg plays "back_Fruits", leaving Fruits for Dairy plays
// "ahead_Fruits". The two ends have one direction each. An unknown currentPos moves nothing.
void Step1_Pannik::moveRack() {
  static const std::map<std::string, std::function<std::string(const std::string&)>> routes = {
      {"screen_Veg", [](const std::string&) { return std::string("ahead_Veg"); }},
      {"screen_Fruits",
       [](const std::string& t) {
         return std::string(t == "Veg" ? "back_Fruits" : "ahead_Fruits");
       }},
      {"screen_Spices",
       [](const std::string& t) {
         return std::string(t == "Veg" || t == "Fruits" ? "back_Spices" : "ahead_Spices");
       }},
      {"screen_Dairy",
       [](const std::string& t) {
         return std::string(t == "Veg" || t == "Fruits" || t == "Spices" ? "back_Dairy"
                                                                         : "ahead_Dairy");
       }},
      {"screen_Tools", [](const std::string&) { return std::string("back_Tools"); }},
  };
  auto it = routes.find(currentPos);
  if (it == routes.end()) return;
  const std::string label = it->second(screenToGo);
  // Rack and background start from the same label so that they scroll together; both timelines
  // need every label built above.
  if (auto* rack = m.clip("rack")) rack->gotoAndPlay(label);
  if (auto* bg = m.clip("bg")) bg->gotoAndPlay(label);
}

void Step1_Pannik::checkDestiny() {
  // Before the first trip the trolley has nowhere to go: the shelves stay.
  if (screenToGo.empty()) return;
  engine::MovieClip* rack = m.clip("rack");
  if (!rack) return;
  engine::MovieClip* bg = m.clip("bg");
  // On arrival currentPos takes the rack's label, which the next moveRack and changeButton start
  // from, and the baby walks forward again. At any other section both timelines play on.
  if (rack->currentLabel() == "screen_" + screenToGo) {
    currentPos = rack->currentLabel();
    if (bg) bg->stop();
    if (auto* baby = m.clip("baby")) baby->gotoAndPlay("fr_ahead");
  } else {
    rack->play();
    if (bg) bg->play();
  }
}

// The companion check for "At" labels: with screenToGo "Dairy" and the rack on "AtDairy", the rack
// jumps to "screen_Dairy" and stops there. Tools is left out, so for that section neither timeline
// is touched here.
void Step1_Pannik::checkDestiny1() {
  if (screenToGo.empty() || screenToGo == "Tools") return;
  engine::MovieClip* rack = m.clip("rack");
  if (!rack) return;
  engine::MovieClip* bg = m.clip("bg");
  if (rack->currentLabel() == "At" + screenToGo) {
    rack->gotoAndStop("screen_" + screenToGo);
  } else {
    rack->play();
    if (bg) bg->play();
  }
}

// Turns "screen_Dairy" into "Dairy" and puts that section's marker, screen4, on frame 2. A
// currentPos without the prefix, such as an empty one, changes nothing.
void Step1_Pannik::changeButton() {
  const std::string prefix = "screen_";
  if (currentPos.rfind(prefix, 0) != 0) return;
  if (const Section* s = sectionByTarget(currentPos.substr(prefix.size())))
    if (auto* screen = m.clip(s->screen)) screen->gotoAndStop(2);
}

// Ends the baby's impatience: its sounds stop, the face takes the given label and the waiting time
// starts again from zero.
void Step1_Pannik::calmFace(const std::string& label) {
  playEffects("stopCry");
  playEffects("stopSob");
  machinery::stopSound(SC::SOUND_WATCH);
  machinery::stopSound(SC::SOUND_TENSED);
  m.faceTo(label);
  m.waitingTime = 0;
}

// --- picking up and dropping ---

bool Step1_Pannik::flyBackPoint(const std::string& object, double& x, double& y) {
  // x and y are written only on success, so a caller must check the result before using them.
  const Pickable* p = pickable(object);
  if (!p) return false;
  x = p->x;
  y = p->y;
  return true;
}

std::string Step1_Pannik::copyName(const std::string& object) {
  const Pickable* p = pickable(object);
  return p ? p->copy : "";
}

void Step1_Pannik::attachDragObject(const std::shared_ptr<engine::Sprite>& copy,
                                    const std::shared_ptr<engine::Sprite>& object) {
  m.attachDragObject(copy, object);
}

void Step1_Pannik::pickTap(const std::string& name) {
  if (m.dragObject || !canPick || m.endGame) return;
  const Pickable* p = pickable(name);
  if (!p) return;
  // The tapped object is looked up under rack.rack1 and its copy at the level's top. Tapping
  // carrot2 thus pairs "rack.rack1.carrot2" with "Dcarrot"; if either is missing, nothing is
  // picked up.
  auto object = sharedSprite(m.find("rack.rack1." + name));
  auto copy = sharedSprite(m.find(p->copy));
  if (!object || !copy) return;
  attachDragObject(copy, object);
  // The length test keeps substr(3) valid when nextAction is shorter than its "fr_" prefix. A
  // request of "fr_carrot" becomes "Dcarrot", so the hand moves on only when the right item was
  // taken.
  if (showDirection && m.nextAction.size() > 3 && p->copy == "D" + m.nextAction.substr(3))
    if (auto* hand = m.clip("hand1")) hand->gotoAndStop(2);
  hitTrollyTakesTaps(true);
}

void Step1_Pannik::setTweenValue() {
  double x = 0;
  double y = 0;
  // Falls back to the target's own position when the table has no entry for it, and to 0, 0 when
  // there is no target. The null test comes first because name() is called on the target.
  if (!m.targetObject || !flyBackPoint(m.targetObject->name(), x, y)) {
    x = m.targetObject ? m.targetObject->x() : 0;
    y = m.targetObject ? m.targetObject->y() : 0;
  }
  m.setTweenValue(x, y);
}

void Step1_Pannik::onMotionFinish(engine::Event&) {
  m.onMotionFinish();
}

void Step1_Pannik::placeInTrolly() {
  if (!m.dragObject) return;
  // Taken as a string of its own before removeDragObject below, since the kind is still compared
  // and looked up here: "Dcarrot" gives "carrot" and the slot "Rcarrot".
  const std::string kind = m.dragObject->name().substr(1);
  auto& pointer = engine::Runtime::current().pointer();
  engine::DisplayObject* hit = m.find("hitTrolly");
  engine::DisplayObject* slot = m.find("baby.innerBaby.trolly.R" + kind);
  engine::DisplayObject* bubble = m.find("bubble");
  // A drop counts only if it is the requested kind, lands on the drop area in stage coordinates,
  // finds its slot still hidden and comes while the bubble is open. Failing any of these, the copy
  // flies back.
  const bool correct = "fr_" + kind == m.nextAction && m.canAct() && hit &&
                       hit->hitTestPoint(pointer.stageX(), pointer.stageY()) && slot &&
                       !slot->visible() && bubble && bubble->visible();
  if (!correct) {
    setTweenValue();
    return;
  }
  m.closeBubble();
  showDirection = false;
  if (auto* hand = m.clip("hand1")) hand->gotoAndStop(1);
  // Showing the slot both displays the item in the trolley and marks this kind as collected.
  slot->setVisible(true);
  removeDragObject();
  updateScoreBar();
  calmFace("eyeDown");
  // Items leave their lists when requested, not when placed, so five empty lists mean that the
  // item just dropped was the last one. The decideOrder call below then goes to the closing laugh.
  if (vegArray.empty() && fruitArray.empty() && spiceArray.empty() && dairyArray.empty() &&
      toolArray.empty())
    canPick = false;
  decideOrder();
}

// --- pointer handlers ---

void Step1_Pannik::onDown(engine::MouseEvent& e) {
  auto* tapped = dynamic_cast<engine::DisplayObject*>(e.target());
  const std::string name = tapped ? tapped->name() : std::string();
  // commonTap sees the tap before any refusal, so controls it handles get every tap, even one the
  // level itself then ignores.
  m.commonTap(name);
  if (m.tapRefused()) return;
  if (m.dragObject) {
    // While something is carried, a tap is a drop. Kinds that are never requested, such as
    // "tomato", skip the placement checks and fly straight back.
    if (onList(m.dragObject->name().substr(1)))
      placeInTrolly();
    else
      setTweenValue();
  }
  // If the drop left dragObject set, the tap ends here; otherwise the same tap goes on and may
  // start a trip or a new pick-up.
  if (m.dragObject) return;
  if (name == "btnVeg" || name == "btnFruits" || name == "btnSpices" || name == "btnDairy" ||
      name == "btnTools")
    sectionTap(name);
  else
    pickTap(name);
}

void Step1_Pannik::onMove(engine::MouseEvent& e) {
  // Tips are held back while an item is carried and after the last item, when rejectTool is set;
  // the next check limits them to the time the baby stands at "AtFront".
  if (m.dragObject || m.endGame || m.rejectTool) return;
  engine::MovieClip* baby = m.clip("baby");
  if (!baby || baby->currentLabel() != "AtFront") return;
  auto* over = dynamic_cast<engine::DisplayObject*>(e.target());
  // A target that is not a display object passes an empty name, which matches no entry in the
  // table.
  m.showTip(over ? over->name() : std::string(), kToolTips);
}

}  // namespace pannik
