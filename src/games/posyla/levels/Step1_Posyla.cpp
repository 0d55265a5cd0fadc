/*
 * Runs the level as a chain of wishes, kept in nextAction for the child and nextAction1 for dad.
 * The arm methods open the hit area and pointing hand for a wish, and a tap through pick or a drop
 * through dropTests answers it. The answer poses the clips, and the methods listed in callLevel,
 * run by name, carry the story on to the next pose or wish. The rooms at home come first, with
 * arr3 holding the errand still to do; the mall follows from frame 12, with arr2 holding the
 * unbought items.
 */
#include "games/posyla/levels/Step1_Posyla.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "games/posyla/Posyla.h"

namespace posyla {

using machinery::Cue;
using machinery::Mood;
using SC = SoundController_Posyla;

namespace {

constexpr std::array<const char*, 10> kBlankAtStart = {"dad",   "mom",   "baby1", "baby2", "baby3",
                                                       "baby4", "baby5", "baby6", "dad1",  "baby"};
constexpr std::array<const char*, 15> kHitAreas = {
    "hitChair",  "hitPlace1",      "hitPlace2",  "hitDrawer",   "hitWard",
    "hitNet",    "hitPigi",        "hitSofa",    "hitNet1",     "hitRack",
    "hitTrolly", "hitGrannyDress", "hitDrawer1", "hitMomDress", "hitPigi1"};
constexpr std::array<const char*, 7> kShoppingList = {
    "fr_chocolate", "fr_trophy", "fr_mString", "fr_ribbon", "fr_lights", "fr_teddy", "fr_baloon"};
constexpr std::array<std::string_view, 8> kShelfItems = {"trophy",  "cups",  "ribbon", "baloon",
                                                         "mString", "teddy", "lights", "chocolate"};
// These are instance names, and other names are built from them. For trophy the dragged copy is
// Dtrophy, the child's wish is fr_trophy and the picture in the trolley is Strophy, so a new
// shopping item needs the same spelling in all of these places.
constexpr std::array<std::string_view, 17> kPickable = {
    "glass",  "pigi",    "teddy",     "plane", "doll",    "pillow",  "trophy",  "ribbon", "lights",
    "baloon", "mString", "chocolate", "cups",  "gDress1", "gDress2", "mDress1", "hDress"};
// These three are looked up inside dressRack, for example as dressRack.gDress1. The dress hDress
// is left out because it is found by its own name.
constexpr std::array<std::string_view, 3> kRackDresses = {"gDress1", "gDress2", "mDress1"};
// The trolley's pictures: one per shopping item and the two dresses.
constexpr std::array<const char*, 9> kTrolleyPictures = {"Schocolate", "Strophy",  "SmString",
                                                         "Sribbon",    "Slights",  "Steddy",
                                                         "Sbaloon",    "SgDress1", "SmDress1"};

// The level's own cues; those every level has are the machinery's.
constexpr Cue kCues[] = {
    {"chair", SC::SOUND_CHAIR},    {"drawer", SC::SOUND_DRAWER},
    {"dOpen", SC::SOUND_DOOROPEN}, {"dClose", SC::SOUND_DOORCLOSE},
    {"jump", SC::SOUND_JUMP},      {"coin", SC::SOUND_COIN},
    {"coin1", SC::SOUND_COIN1},    {"pigi", SC::SOUND_PIGI},
    {"yeh", SC::SOUND_YEH},        {"no", SC::SOUND_NO},
    {"ok", SC::SOUND_OK},          {"hurray", SC::SOUND_HURRAY},
    {"hmm", SC::SOUND_HMM},        {"water", SC::SOUND_WATER},
};

// Following the first two columns, normal leads to watch, tense, sobbing and crying, and then
// crying and sobbing lead to each other, so the chain has no end. The names ending in 1 form a
// second chain that does not cross into the first.
constexpr Mood kChildLadder[] = {
    {"normal", "watch", "watch"},   {"watch", "tense", "tense"},   {"tense", "sobbing", "sob"},
    {"sobbing", "crying", "cry"},   {"crying", "sobbing", "sob"},  {"normal1", "watch1", "watch"},
    {"watch1", "tense1", "tense"},  {"tense1", "sobbing1", "sob"}, {"sobbing1", "crying1", "cry"},
    {"crying1", "sobbing1", "sob"}, {"*ExpNormal", "+1", "tense"}, {"*ExpTense", "+1", "sob"},
    {"*ExpSobbing", "-1", "tense"},
};
// Differs from the ladder in its first step: normal leads straight to tense and skips watch.
// Crying has no row here, so this table gives it no next mood.
constexpr Mood kChildJump[] = {
    {"normal", "tense", "tense"},  {"watch", "tense", "tense"},    {"tense", "sobbing", "sob"},
    {"sobbing", "crying", "cry"},  {"normal1", "tense1", "tense"}, {"watch1", "tense1", "tense"},
    {"tense1", "sobbing1", "sob"}, {"sobbing1", "crying1", "cry"}, {"*ExpNormal", "+1", "tense"},
    {"*ExpTense", "+1", "sob"},
};
constexpr Mood kDadLadder[] = {{"normal", "tense", ""}, {"normal2", "tense2", ""}};

constexpr std::string_view kKeepCry[] = {"crying", "crying1"};
constexpr std::string_view kKeepSob[] = {"sobbing", "sobbing1"};
constexpr std::string_view kKeepWatch[] = {"watch", "watch1"};
// The extra entry tense5 is the pose countDone gives baby5. It has no row in either child table.
constexpr std::string_view kKeepTense[] = {"tense", "tense1", "tense5"};

// The entries go by position, and the two child tables share an element type, so swapping them
// could pass the compiler unnoticed. Dad has a single table, which fills two places.
constexpr machinery::LevelTables kTables{
    kCues,      kChildLadder, kChildJump,
    kDadLadder, kDadLadder,   {kKeepCry, kKeepSob, kKeepWatch, kKeepTense, true},
    kShelfItems};

// The piece of a shelf that was taken, and the shelf's frame after the pick.
int shelfFrame(const engine::MovieClip* shelf) {
  // A missing clip counts as frame 0. That matches none of the frame tests in returnPoint, and
  // genericPick still gets a valid copy frame from it: max(0 - 1, 1) is 1.
  return shelf ? shelf->currentFrame() : 0;
}

}  // namespace

Step1_Posyla::Step1_Posyla() : LevelHost(machinery::kLevelParams[0], kTables) {
  addFrameScript(1, [this] { stop(); });
  // The mall is prepared from this frame's script and not from the arrow tap, because
  // startShopping looks up dad, baby and the trolley pictures, which have to be the mall's own
  // clips.
  addFrameScript(12, [this] {
    stop();
    startShopping();
  });
}

bool Step1_Posyla::callLevel(const std::string& method) {
  using Call = common::levels::LevelCall<Step1_Posyla>;
  // Methods are matched by the text on the left, so renaming a member must leave that text as the
  // callers send it. The table is built once and holds no instance; the level is passed in
  // separately with each call.
  static const Call kCalls[] = {
      {"thinkDone", &Step1_Posyla::thinkDone},
      {"searchDone", &Step1_Posyla::searchDone},
      {"decideWhat", &Step1_Posyla::decideWhat},
      {"searchShelf", &Step1_Posyla::searchShelf},
      {"questDone", &Step1_Posyla::questDone},
      {"sofaTryDone", &Step1_Posyla::sofaTryDone},
      {"showPigi", &Step1_Posyla::showPigi},
      {"pillowThrown", &Step1_Posyla::pillowThrown},
      {"momCame", &Step1_Posyla::momCame},
      {"momTalkDone", &Step1_Posyla::momTalkDone},
      {"okDone", &Step1_Posyla::okDone},
      {"momGone", &Step1_Posyla::momGone},
      {"hideDone", &Step1_Posyla::hideDone},
      {"countDone", &Step1_Posyla::countDone},
      {"dadCame", &Step1_Posyla::dadCame},
      {"gotIdea", &Step1_Posyla::gotIdea},
      {"openDone", &Step1_Posyla::openDone},
      {"massageDone", &Step1_Posyla::massageDone},
      {"glassTaken", &Step1_Posyla::glassTaken},
      {"drinkDone", &Step1_Posyla::drinkDone},
      {"dadDone", &Step1_Posyla::dadDone},
      {"noDone", &Step1_Posyla::noDone},
      {"makeToviHappy", &Step1_Posyla::makeToviHappy},
      {"hurrayDone", &Step1_Posyla::hurrayDone},
      {"decideRandom", &Step1_Posyla::decideRandom},
      {"babyNoDone", &Step1_Posyla::babyNoDone},
      {"dress1Gone", &Step1_Posyla::dress1Gone},
      {"toviOkDone", &Step1_Posyla::toviOkDone},
      {"dadSaeDone", &Step1_Posyla::dadSaeDone},
      {"toviGood", &Step1_Posyla::toviGood},
      {"grayGone", &Step1_Posyla::grayGone},
      {"dadThumbDone", &Step1_Posyla::dadThumbDone},
      {"fiveDone", &Step1_Posyla::fiveDone},
      {"actHint", &Step1_Posyla::actHint},
      {"actHint1", &Step1_Posyla::actHint1},
  };
  return common::levels::callByName<Step1_Posyla>(*this, kCalls, method);
}

// --- set-up ---

void Step1_Posyla::setUp() {
  gotoAndStop(2);
  for (const char* name : kBlankAtStart) {
    // This child stays on show because the level opens with it asking for the chair. It becomes
    // currentBaby below.
    if (std::string_view(name) == "baby") continue;
    m.to(name, "blank");
    if (auto* c = m.clip(name)) c->setMouseChildren(false);
  }
  for (const char* name : {"money", "pigi1", "pigi", "pillow1"}) m.show(name, false);
  // The list is copied because decideRandom removes each wish as it makes it; the constant stays
  // whole for the next set-up.
  arr2.assign(kShoppingList.begin(), kShoppingList.end());
  m.currentBaby = m.clip("baby");
  // The areas of the rooms the level has not reached yet come with their rooms.
  for (const char* area : kHitAreas)
    if (m.probe(area)) m.tappable(area, false);
}

void Step1_Posyla::decideFirstAction() {
  m.requestChild("wantChair");
  m.idleChild();
}

// --- return points ---

std::optional<engine::Point> Step1_Posyla::returnPoint() const {
  // Only some items need a point of their own, and for shelf items it depends on which piece was
  // taken. A mString at frame 3 gives (131, 113), while at frame 2 it falls through to nullopt.
  // Chocolate has a point for both cases. With no target the name is empty and nothing matches.
  const std::string name = m.targetObject ? m.targetObject->name() : std::string();
  const int frame = shelfFrame(m.targetObject ? m.targetObject->asMovieClip() : nullptr);
  if (name == "mString" && frame == 3) return engine::Point{131, 113};
  if (name == "chocolate") return frame == 2 ? engine::Point{96, 204} : engine::Point{23, 206};
  if (name == "lights" && frame == 3) return engine::Point{571, 127};
  if (name == "teddy" && frame == 3) return engine::Point{596, 133};
  if (name == "gDress1") return engine::Point{67, 396};
  if (name == "gDress2") return engine::Point{98, 385};
  if (name == "mDress1") return engine::Point{196, 420};
  return std::nullopt;
}

void Step1_Posyla::afterFlyBack(const std::string&) {
  // Frame 14 is the hand that points the way for a carried item. Once the item has flown back
  // there is nothing to carry, so the hand returns to frame 1; a hand showing some other hint is
  // left alone.
  if (auto* pointing = m.clip("hand1"); pointing && pointing->currentFrame() == 14) m.hand(1);
}

// --- bubbles ---

void Step1_Posyla::armChild(const std::string& key) {
  // For pickMe1 the chair matters only while arr3 still holds an errand, because then the child is
  // still sitting on it. With arr3 empty the child stands at the door as baby2 and is tapped
  // directly.
  if (key == "pickMe" || (key == "pickMe1" && !arr3.empty())) m.tappable("hitChair", true);
  if (key == "openDrawer") {
    m.tappable("hitDrawer", true);
    m.hand(5);
  } else if (key == "closeDrawer") {
    m.tappable("hitDrawer1", true);
  } else if (key == "openWard") {
    m.tappable("hitWard", true);
    m.hand(6);
  } else if (key == "openBox") {
    m.tappable("hitPigi", true);
    m.hand(8);
  } else if (key == "openNet") {
    m.tappable("hitPigi1", true);
    m.hand(18);
  } else if (key == "wannaSit") {
    m.tappable("hitNet1", true);
  } else if (key == "scanDress") {
    m.hand(3);
  } else if (key == "putDress") {
    m.tappable("hitMomDress", true);
    m.hand(16);
  } else if (m.dragObject && key == "fr_" + m.carriedName().substr(1)) {
    // Reached when the carried copy is the wished item: Dtrophy without its first letter gives
    // fr_trophy. The dragObject test has to come first, since substr(1) throws on an empty name.
    m.hand(14);
  }
}

void Step1_Posyla::armDad(const std::string& key) {
  if (key == "seeDress") {
    m.tappable("hitRack", true);
    m.hand(13);
  } else if (key == "putDress") {
    // Both characters can have the wish putDress. Dad's opens hitGrannyDress and the child's opens
    // hitMomDress, so the two must stay in their separate arm methods.
    m.tappable("hitGrannyDress", true);
    m.hand(15);
  }
}

// --- taps ---

void Step1_Posyla::pick(const std::string& name) {
  // The story taps go first and return true when they used the tap. Whatever they refuse,
  // including a tap on a character with no matching wish, reaches genericPick, which ignores names
  // outside its own list.
  if (homeTap(name) || mallTap(name)) return;
  genericPick(name);
}

void Step1_Posyla::carryChild(const char* instance, const char* area, int handFrame,
                              int copyFrame) {
  // While the child is carried there is no currentBaby; arrive sets it again at the new place. A
  // copyFrame of 0 or less leaves the copy on the frame it already has.
  m.pickCharacter(instance, "Dbaby", false);
  m.currentBaby = nullptr;
  if (copyFrame > 0) m.toFrame("Dbaby", copyFrame);
  m.tappable(area, true);
  m.hand(handFrame);
}

bool Step1_Posyla::homeTap(const std::string& name) {
  const bool can = m.childCanAct();
  // This is a reference to the live wish, not a copy. It serves to choose the branch, but after
  // requestChild it may already hold the new wish, so do not test it again below that call.
  const std::string& key = m.nextAction;
  if (name == "baby" && key == "wantChair" && can) {
    carryChild("baby", "hitChair", 2);
  } else if (name == "door" && key == "openDoor" && can && m.clip("door")->currentFrame() == 1) {
    m.metChild();
    m.toFrame("door", 2);
    playEffects("dOpen");
    // The door can be the first errand, with the child on the chair as baby1, or the second, with
    // the child at the drawer as baby3. The pose has to go to whichever of them is on show.
    m.to(m.currentBaby == m.clip("baby1") ? "baby1" : "baby3", "normal");
    m.requestChild("pickMe");
  } else if ((name == "hitChair" || name == "baby3") && key == "pickMe" && can) {
    if (name == "hitChair") {
      // The chair area is moved off to the left as well as switched off. It keeps its height, and
      // the child does not come back to the chair later in the level.
      m.moveTo("hitChair", -500, m.find("hitChair")->y());
      m.tappable("hitChair", false);
    }
    carryChild(name == "hitChair" ? "baby1" : "baby3", "hitPlace1", 3);
  } else if (name == "baby2" && key == "scanDress" && can) {
    m.metChild();
    m.to("baby2", "blank");
    m.toFrame("door", 3);
  } else if (((name == "hitChair" && !arr3.empty()) || name == "baby2") && key == "pickMe1" &&
             can) {
    if (name == "hitChair") {
      m.moveTo("hitChair", -500, m.find("hitChair")->y());
      m.tappable("hitChair", false);
    } else {
      m.toFrame("door", 1);
      playEffects("dClose");
    }
    carryChild(name == "hitChair" ? "baby1" : "baby2", "hitPlace2", 4);
  } else if (name == "hitDrawer" && key == "openDrawer" && can &&
             m.clip("drawer")->currentFrame() == 1) {
    m.metChild();
    m.tappable("hitDrawer", false);
    m.toFrame("drawer", 3);
    m.loopCnt = 0;
    playEffects("drawer");
    m.to("baby3", "drawerAnim");
  } else if (name == "hitDrawer1" && key == "closeDrawer" && can) {
    m.metChild();
    m.to("baby3", "normal");
    m.moveTo("hitDrawer1", -500, m.find("hitDrawer1")->y());
    m.toFrame("drawer", 1);
    playEffects("drawer");
    std::string next = "pickMe2";
    // An errand left in arr3 means the drawer came first, so openDoor follows. An empty arr3 means
    // both errands are done and the child moves on with pickMe2. The key is copied out before the
    // erase, which would otherwise destroy it.
    if (!arr3.empty()) {
      next = arr3.front();
      arr3.erase(arr3.begin());
    }
    m.requestChild(next);
  } else if ((name == "baby2" || name == "baby3") && key == "pickMe2" && can) {
    if (name == "baby2") {
      m.toFrame("door", 1);
      playEffects("dClose");
    }
    // The area hitPlace2 serves two drops. It took the child to the drawer for pickMe1 and is now
    // shifted to the next spot, which must happen before the drop is tested for pickMe2.
    m.moveTo("hitPlace2", 347.1, 181.25);
    carryChild(name.c_str(), "hitPlace2", 12);
  } else if (name == "hitWard" && key == "openWard" && can && m.clip("ward")->currentFrame() == 1) {
    m.metChild();
    m.tappable("hitWard", false);
    m.toFrame("ward", 2);
    playEffects("dOpen");
    m.loopCnt = 0;
    m.to("baby4", "lookPigi");
  } else if (name == "baby4" && key == "hideMe" && can) {
    carryChild("baby4", "hitNet", 7, 2);
  } else if (name == "hitPigi" && key == "openBox" && can) {
    m.metChild();
    m.tappable("hitPigi", false);
    m.to("baby5", "moneyDropAnim");
  } else if (name == "dad" && m.nextAction1 == "wannaSit" && m.dadCanAct() && m.clip("dad1") &&
             m.clip("dad1")->currentLabel() == "blank") {
    m.pickCharacter("dad", "Ddad", true);
    // As with the child, a carried dad is not a current character, so onDad in onBabyClick fails
    // until he is set down and set again.
    m.currentDad = nullptr;
    m.tappable("hitSofa", true);
    m.hand(9);
  } else if (name == "hitPigi1" && key == "openNet" && can) {
    m.metChild();
    m.moveTo("hitPigi1", -500, m.find("hitPigi1")->y());
    m.show("money", false);
    m.show("pigi1", false);
    m.to("baby5", "openAnim");
  } else if (name == "hitNet1" && key == "wannaSit" && can) {
    m.tappable("hitNet1", false);
    // The sofa area has already taken dad's drop. It is moved here to where the child has to land
    // before being armed a second time.
    m.moveTo("hitSofa", 346.05, 201.55);
    carryChild("baby5", "hitSofa", 10, 1);
  } else if (name == "hintArrow" && key == "goShop" && m.clip("hintArrow") &&
             m.clip("hintArrow")->currentLabel() == "end") {
    // The arrow counts only after its animation has reached the label end. Both characters and the
    // wish are cleared and picking is switched off, so the rooms at home stay quiet until
    // startShopping turns picking on again.
    m.updateScoreBar();
    m.hand(1);
    flag = false;
    m.idleChild();
    playEffects("click");
    m.currentBaby = nullptr;
    m.currentDad = nullptr;
    m.canPick = false;
    m.nextAction.clear();
    m.clip("hintArrow")->gotoAndPlay("fr_go");
  } else {
    return false;
  }
  return true;
}

bool Step1_Posyla::mallTap(const std::string& name) {
  if (name == "hitRack" && m.nextAction1 == "seeDress" && m.dadCanAct()) {
    m.metDad();
    m.tappable("hitRack", false);
    m.to("dad", "blank");
    m.toFrame("dressRack", 2);
    // From here items may be dropped into the trolley. The flag stays set through the whole
    // shopping list, and decideRandom clears it when the list is empty.
    dropFlag = true;
    m.tappable("hitTrolly", true);
    decideRandom();
  } else if (name == "hitGrannyDress" && m.nextAction1 == "putDress" && m.dadCanAct()) {
    m.tappable("hitGrannyDress", false);
    m.waitingTime1 = 0;
    // This copy has no home to fly back to, so targetObject is empty. That is how the drop tests
    // tell a dress handed over for the trolley from the same dress taken off the rack, which is
    // also called DgDress1.
    m.carryWithoutHome("DgDress1");
    m.tappable("hitTrolly", true);
    m.hand(14);
    m.to("dad", "normal");
  } else if (name == "hitMomDress" && m.nextAction == "putDress" && m.childCanAct()) {
    m.tappable("hitMomDress", false);
    m.carryWithoutHome("DmDress1");
    m.tappable("hitTrolly", true);
    m.waitingTime = 0;
    m.hand(14);
    m.to("baby", "normal");
  } else {
    return false;
  }
  return true;
}

void Step1_Posyla::genericPick(const std::string& name) {
  const bool pigi1 = name == "pigi1";
  if (!machinery::among(kPickable, name) && !pigi1) return;
  // The second pigi can be taken only while the child wants to show it. Its copy is named Dpigi
  // like the first one's, so the drop tests need just one name, and the wish tells the two scenes
  // apart.
  if (pigi1 && !(m.nextAction == "fr_showPigi" && m.childCanAct())) return;
  const bool rack = machinery::among(kRackDresses, name);
  std::shared_ptr<engine::Sprite> home = m.sprite(rack ? "dressRack." + name : name);
  const bool shelf = machinery::among(kShelfItems, name);
  // The shelf's frame is read after this call, because it then tells which piece went. For trophy,
  // chocolate and lights, frame 3 gives copy frame 2, frame 2 gives 1, and anything lower is held
  // at 1.
  m.attachDragObject(pigi1 ? "Dpigi" : "D" + name, home, shelf);
  if (!m.dragObject) return;
  // The copy shows the piece that was taken.
  if (name == "trophy" || name == "chocolate" || name == "lights")
    m.toFrame("D" + name, std::max(shelfFrame(home->asMovieClip()) - 1, 1));
  if (m.nextAction == "fr_" + name && m.childCanAct()) m.hand(14);
}

// --- drops ---

void Step1_Posyla::dropTests() {
  // Requires an empty targetObject, so this is the dress taken from dad by hitGrannyDress. One
  // carried from the rack is meant for dad himself and is tested in onBabyClick.
  if (m.carrying("DgDress1") && !m.targetObject && m.nextAction1 == "putDress" && m.dadCanAct() &&
      m.pointerIn("hitTrolly")) {
    m.metDad();
    m.tappable("hitTrolly", false);
    m.show("trolly.SgDress1");
    m.to("dad", "lookKids");
    m.to("baby", "normal");
    // Written straight into the field and not through requestDad, so whatever requestDad does
    // besides setting a wish does not happen here. The next drop test needs only this text.
    m.nextAction1 = "wantGray";
  }
  if (m.carrying("DmDress1") && !m.targetObject && m.nextAction == "putDress" && m.childCanAct() &&
      m.pointerIn("hitTrolly")) {
    m.metChild();
    m.canPick = false;
    m.tappable("hitTrolly", false);
    m.show("trolly.SmDress1");
    m.to("dad", "give5Anim");
    m.to("baby", "blank");
  }
  // With Dtrophy the item is trophy, so the wish must be fr_trophy and the picture shown is
  // trolly.Strophy. A different item changes nothing here. There is no return, so the character
  // tests below still run.
  if (dropFlag && m.dragObject && m.pointerIn("hitTrolly")) {
    const std::string item = m.carriedName().substr(1);
    if (m.nextAction == "fr_" + item && m.childCanAct()) {
      m.metChild();
      m.to("baby", "lookDown");
      m.show("trolly.S" + item);
    }
  }
  if (m.carrying("Dbaby") && checkBabyAct()) return;
  if (m.carrying("Ddad") && checkDadAct()) return;
  if (m.dragObject) onBabyClick();
}

void Step1_Posyla::arrive(const char* baby, double scaleX, double x, double y) {
  // Gives the child a new clip for its new place, and the bubble moves with it. A scaleX of -1
  // mirrors the bubble for a child on the other side.
  m.currentBaby = m.clip(baby);
  m.placeBubble("bubble", scaleX, x, y);
}

bool Step1_Posyla::checkBabyAct() {
  // Each branch needs both the wish and the right area, so a drop at the wrong place returns false
  // and changes nothing. The wish is a live reference here too; read it before requestChild
  // replaces it.
  const std::string& key = m.nextAction;
  if (key == "wantChair" && m.pointerIn("hitChair")) {
    m.metChild();
    m.tappable("hitChair", false);
    m.to("baby1", "chairAnim");
    playEffects("chair");
    arrive("baby1", -1, 575.3, 225.6);
  } else if (key == "pickMe" && m.pointerIn("hitPlace1")) {
    m.metChild();
    m.tappable("hitPlace1", false);
    m.to("baby2", "normal");
    m.requestChild("scanDress");
    arrive("baby2", -1, 484.7, 131.55);
  } else if (key == "pickMe1" && m.pointerIn("hitPlace2")) {
    m.metChild();
    m.tappable("hitPlace2", false);
    arrive("baby3", -1, 371.3, 107.8);
    m.to("baby3", "normal");
    m.tappable("baby3", true);
    m.requestChild("openDrawer");
  } else if (key == "pickMe2" && m.pointerIn("hitPlace2")) {
    m.metChild();
    m.tappable("hitPlace2", false);
    arrive("baby4", -1, 296.5, 104.8);
    m.loopCnt = 0;
    m.to("baby4", "normal");
    m.tappable("baby4", true);
    m.requestChild("openWard");
  } else if (key == "hideMe" && m.pointerIn("hitNet")) {
    m.metChild();
    m.tappable("hitNet", false);
    arrive("baby5", 1, 309.45, 217.8);
    m.to("baby5", "hideAnim");
  } else if (key == "wannaSit" && m.pointerIn("hitSofa")) {
    m.metChild();
    m.tappable("hitSofa", false);
    arrive("baby6", 1, 508.85, 105.45);
    m.loopCnt = 0;
    m.to("dad1", "massageAnim");
  } else {
    return false;
  }
  return true;
}

bool Step1_Posyla::checkDadAct() {
  if (m.nextAction1 != "wannaSit" || !m.pointerIn("hitSofa")) return false;
  // Dad now continues as dad1 on the sofa. The child's thinking pose leads on to gotIdea, which
  // makes the next wish.
  m.meetDad("hitSofa", "dad1", 161.85, 148.25);
  m.to("baby5", "thinkAnim");
  playEffects("hmm");
  return true;
}

bool Step1_Posyla::onBabyClick() {
  const std::string& key = m.nextAction;
  const std::string& key1 = m.nextAction1;
  const bool can = m.childCanAct();
  auto onChild = [&](const char* instance, const char* area) {
    // The clip must be the one the child is using now, and the pointer must be over the area. The
    // area can be a smaller part inside the clip, such as baby6.hit6.
    return m.currentBaby && m.currentBaby == m.clip(instance) && m.pointerIn(area);
  };
  auto onDad = [&] {
    return m.currentDad && m.currentDad == m.clip("dad") && m.pointerIn("dad.hitD");
  };
  if (m.carrying("Dpillow") && key == "wantPillow" && can && onChild("baby4", "baby4")) {
    m.metChild();
    m.loopCnt = 0;
    m.to("baby4", "pillowTry");
  } else if (m.carrying("Dpigi") && key == "wantPigi" && can && onChild("baby4", "baby4")) {
    m.metChild();
    m.loopCnt = 0;
    m.to("baby4", "pigiCheck");
    playEffects("coin");
  } else if (m.carrying("Dglass") && key == "wantGlass" && can && onChild("baby6", "baby6.hit6")) {
    m.metChild();
    m.loopCnt = 0;
    m.to("baby6", "blank");
    m.to("dad1", "glassAnim");
  } else if (m.carrying("Dpigi") && key == "fr_showPigi" && can && onChild("baby6", "baby6.hit6")) {
    m.metChild();
    m.loopCnt = 0;
    m.to("baby6", "fr_d1");
  } else if (m.carrying("DgDress2") && key1 == "wantDress1" && m.dadCanAct() && onDad()) {
    // The numbers cross over: wantDress1 is met by gDress2, which the child refuses, and
    // wantDress2 by gDress1, which is accepted.
    m.metDad();
    m.loopCnt = 0;
    m.to("dad", "showAnim");
    m.to("baby", "noAnim");
  } else if (m.carrying("DgDress1") && m.targetObject && key1 == "wantDress2" && m.dadCanAct() &&
             onDad()) {
    // A targetObject is required here, which marks the dress as picked from the rack. The one on
    // its way to the trolley has none.
    m.metDad();
    m.loopCnt = 0;
    m.to("dad", "showAnim1");
    m.to("baby", "thinkAnim");
  } else if (m.carrying("DhDress") && key1 == "wantGray" && m.dadCanAct() && onDad()) {
    m.metDad();
    m.loopCnt = 0;
    m.to("dad", "fr_d1");
  } else if (m.carrying("DmDress1") && m.targetObject && key == "wantDress" && can &&
             onChild("baby", "baby.hit")) {
    m.metChild();
    m.to("dad", "thumpUpAnim");
    m.to("baby", "showAnim");
  } else {
    return false;
  }
  return true;
}

// --- callbacks at home ---

void Step1_Posyla::thinkDone() {
  m.to("baby1", "normal");
  // The two errands may run in either order. Door first goes openDoor, pickMe, scanDress, then
  // pickMe1 and the drawer. Drawer first goes pickMe1, openDrawer, closeDrawer, then openDoor.
  // Both orders end in pickMe2, and arr3 tells the later steps which errand is left.
  arr3 = {"openDoor", "pickMe1"};
  // With two entries a draw of 0.3 gives index 0 and 0.5 gives 1. The later min keeps a draw of
  // exactly 1.0 from reaching index 2. The list was filled just above, so size() - 1 cannot wrap.
  const auto index = static_cast<std::size_t>(
      std::floor(engine::Runtime::current().random().next() * static_cast<double>(arr3.size())));
  const std::string key = arr3[std::min(index, arr3.size() - 1)];
  arr3.erase(arr3.begin() + static_cast<std::ptrdiff_t>(std::min(index, arr3.size() - 1)));
  m.requestChild(key);
}

void Step1_Posyla::searchDone() {
  m.toFrame("door", 4);
  m.loopCnt = 0;
  m.to("baby2", "noAnim");
}

void Step1_Posyla::decideWhat() {
  // An entry left here means the door came first and the drawer is still to do, so the child
  // thinks, and searchShelf makes that wish. Otherwise the drawer is done already.
  if (!arr3.empty()) {
    m.to("baby2", "thinkAnim");
    return;
  }
  m.to("baby2", "normal");
  m.requestChild("pickMe2");
  m.waitingTime = 0;
}

void Step1_Posyla::searchShelf() {
  m.to("baby2", "normal");
  m.tappable("baby2", true);
  m.waitingTime = 0;
  // Removes pickMe1 before it is requested. The now empty list makes homeTap accept the child at
  // the door and not the chair, and later makes closing the drawer lead to pickMe2.
  if (!arr3.empty()) arr3.erase(arr3.begin());
  m.requestChild("pickMe1");
}

void Step1_Posyla::questDone() {
  m.to("baby3", "normal");
  m.toFrame("drawer", 2);
  m.loopCnt = 0;
  m.waitingTime = 0;
  m.requestChild("closeDrawer");
}

void Step1_Posyla::sofaTryDone() {
  m.to("baby4", "normal");
  m.requestChild("wantPillow");
  m.waitingTime = 0;
}

void Step1_Posyla::showPigi() {
  m.show("pigi");
  m.toFrame("ward", 5);
}

void Step1_Posyla::pillowThrown() {
  m.to("baby4", "normal");
  m.show("pillow1");
  // Puts the ward back on its first frame. It cannot be opened again, because that tap also needs
  // the wish openWard, which has passed.
  m.toFrame("ward", 1);
  m.requestChild("wantPigi");
  m.waitingTime = 0;
}

void Step1_Posyla::momCame() {
  // The scene with mom runs through momCame, momTalkDone, okDone and momGone. Each step poses mom
  // and baby4 together, so a step left out would leave one of them in an old pose. The child's
  // next wish comes only in momGone.
  m.to("mom", "fr_d1");
  m.to("baby4", "hideAnim");
}

void Step1_Posyla::momTalkDone() {
  m.to("mom", "normal");
  m.loopCnt = 0;
  m.to("baby4", "fr_ok");
}

void Step1_Posyla::okDone() {
  m.to("baby4", "listen");
  m.to("mom", "goAnim");
}

void Step1_Posyla::momGone() {
  m.to("baby4", "ExpNormalPigi");
  m.requestChild("hideMe");
}

void Step1_Posyla::hideDone() {
  m.to("baby5", "ExpNormalPigi");
  m.requestChild("openBox");
}

void Step1_Posyla::countDone() {
  // The pose is set directly, so its sound has to be played here as well.
  m.to("baby5", "tense5");
  playEffects("tense");
  m.to("dad", "comeAnim");
  m.waitingTime = 0;
}

void Step1_Posyla::dadCame() {
  m.to("dad", "normal");
  m.tappable("dad", true);
  m.idleDad();
  m.currentDad = m.clip("dad");
  m.requestDad("wannaSit");
}

void Step1_Posyla::gotIdea() {
  m.to("baby5", "normal");
  // Both were hidden in setUp. Tapping hitPigi1 hides them again while the child's animation
  // plays, and openDone brings them back on their second frame.
  m.show("pigi1");
  m.show("money");
  if (auto* baby = m.clip("baby5")) {
    baby->setMouseEnabled(true);
    baby->setMouseChildren(true);
  }
  m.requestChild("openNet");
}

void Step1_Posyla::openDone() {
  m.to("baby5", "normal1");
  m.show("money");
  m.show("pigi1");
  m.toFrame("money", 2);
  m.toFrame("pigi1", 2);
  m.requestChild("wannaSit");
  m.waitingTime = 0;
}

void Step1_Posyla::massageDone() {
  m.to("dad1", "normal");
  m.to("baby6", "normal");
  m.requestChild("wantGlass");
}

void Step1_Posyla::glassTaken() {
  m.to("dad1", "drinkAnim");
  // This sound is stopped by drinkDone and not left to run out, so the two methods must stay
  // paired.
  playEffects("water");
  m.to("baby6", "lookDad");
}

void Step1_Posyla::drinkDone() {
  m.show("glass");
  m.toFrame("glass", 2);
  // The controller may be absent, so it is tested first. The rest of the scene goes on without
  // sound.
  if (Posyla::soundController) Posyla::soundController->stopSound(SC::SOUND_WATER);
  m.to("dad1", "fr_d1");
  m.to("baby6", "blank");
}

void Step1_Posyla::dadDone() {
  m.to("dad1", "lookTovi");
  m.to("baby6", "normal");
  if (auto* baby = m.clip("baby6")) {
    baby->setMouseEnabled(true);
    baby->setMouseChildren(true);
  }
  // This wish is what lets genericPick pick up pigi1.
  m.requestChild("fr_showPigi");
}

void Step1_Posyla::noDone() {
  m.to("baby6", "blank");
  m.to("dad1", "remindAnim");
  m.waitingTime = 0;
}

void Step1_Posyla::makeToviHappy() {
  m.to("dad1", "lookTovi");
  m.to("baby6", "fr_d2");
}

void Step1_Posyla::hurrayDone() {
  m.to("baby6", "normal1");
  m.to("dad1", "normal");
  flag = true;
  m.waitingTime = 0;
  if (auto* arrow = m.clip("hintArrow")) {
    arrow->setMouseChildren(false);
    arrow->gotoAndPlay(2);
  }
  // There is no request to draw a bubble for, so the field is set directly. It is the key homeTap
  // checks when the arrow is tapped.
  m.nextAction = "goShop";
}

// --- the mall ---

void Step1_Posyla::startShopping() {
  m.canPick = true;
  // The pictures start hidden and are shown one at a time as each purchase is dropped, so the
  // trolley shows what has been bought so far.
  for (const char* picture : kTrolleyPictures) m.show(std::string("trolly.") + picture, false);
  m.requestDad("seeDress");
  m.currentDad = m.clip("dad");
  m.idleChild();
  m.idleDad();
  m.currentBaby = m.clip("baby");
}

void Step1_Posyla::decideRandom() {
  m.to("baby", "normal");
  if (!arr2.empty()) {
    // Each of the seven wishes is drawn once, because the chosen one is erased. With seven left, a
    // draw of 0.5 gives floor(3.5), index 3. The clamp holds the index inside the list, and the
    // emptiness test above keeps size() - 1 from wrapping.
    const auto index =
        std::min(static_cast<std::size_t>(std::floor(engine::Runtime::current().random().next() *
                                                     static_cast<double>(arr2.size()))),
                 arr2.size() - 1);
    const std::string key = arr2[index];
    arr2.erase(arr2.begin() + static_cast<std::ptrdiff_t>(index));
    m.waitingTime = 0;
    m.requestChild(key);
    return;
  }
  // The list is used up, so the rack becomes usable for the dresses and dropping into the trolley
  // ends. From here the dress wishes take over, starting with dad's.
  m.toFrame("dressRack", 1);
  if (auto* rack = m.clip("dressRack")) rack->setMouseChildren(true);
  dropFlag = false;
  m.to("dad", "normal");
  if (auto* dad = m.clip("dad")) {
    dad->setMouseEnabled(true);
    dad->setMouseChildren(true);
  }
  m.requestDad("wantDress1");
}

void Step1_Posyla::babyNoDone() {
  m.to("baby", "normal");
  m.to("dad", "dress1DisAppearAnim");
}

void Step1_Posyla::dress1Gone() {
  // The refused dress goes back on the rack before dad asks for the other one.
  m.show("dressRack.gDress2");
  m.to("dad", "normal");
  m.requestDad("wantDress2");
}

void Step1_Posyla::toviOkDone() {
  m.to("baby", "normal");
  m.to("dad", "normal2");
  m.waitingTime1 = 0;
  m.requestDad("putDress");
}

void Step1_Posyla::dadSaeDone() {
  m.to("dad", "grayNormal");
  m.to("baby", "fr_smart");
}

void Step1_Posyla::toviGood() {
  m.to("baby", "lookDad");
  m.to("dad", "gayOkAnim");
}

void Step1_Posyla::grayGone() {
  m.show("hDress");
  m.to("dad", "normal");
  m.to("baby", "lookDress");
  // Set directly, so no request is made for the child here. The drop test for DmDress1 needs this
  // wish, and dadThumbDone replaces it with putDress.
  m.nextAction = "wantDress";
  m.waitingTime = 0;
}

void Step1_Posyla::dadThumbDone() {
  m.to("dad", "normal");
  m.to("baby", "ExpNormalDress");
  m.requestChild("putDress");
}

void Step1_Posyla::fiveDone() {
  m.to("dad", "laugh");
  m.to("baby", "endLaugh");
  playEffects("laugh");
  playEffects("dadLaugh");
  // The bar is forced to full whatever the score was, and pausing is switched off before the level
  // is marked as happy, so the ending cannot be interrupted by the pause button.
  if (auto* bar = m.clip("gameBar")) bar->gotoAndStop(common::levels::kBarFull);
  m.tappable("btnPause", false);
  m.isHappy = true;
}

}  // namespace posyla
