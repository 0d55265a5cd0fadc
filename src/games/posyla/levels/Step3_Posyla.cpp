/*
 * Runs the party-preparation level as a chain of demands: each step opens a key for the child
 * (nextAction) or dad (nextAction1), and the tap or drop that meets it starts an animation or
 * opens the next key. Taps enter through pick, drops through dropTests, and finished animations
 * through callLevel, whose callbacks usually open the next demand. Child and dad are drawn by
 * several clips, one for each place they stand, so moving them means waking the next clip and, for
 * the child, repointing currentBaby. The string, trolley, lights, brother, table and gifts must
 * come in this order, because later steps rely on areas and frames left by earlier ones.
 */
#include "games/posyla/levels/Step3_Posyla.h"

#include <algorithm>
#include <array>

#include "engine/runtime/Runtime.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/levels/machinery/OneOutfitMoods.h"

namespace posyla {

using machinery::Cue;
using machinery::Mood;
using SC = SoundController_Posyla;

namespace {

// Clips for places and props that come into play later. "baby" and "dad3" are not listed because
// the level opens with them as the current child and dad.
constexpr std::array<const char*, 9> kBlankAtStart = {
    "trolly1", "baloon1", "baby1", "baby2", "baby3", "baby4", "dad1", "dad2", "dad"};
// Invisible tap and drop areas. They start switched off, and a step switches on the one it needs,
// then off again once it is used, so a stray tap cannot fire a later step.
constexpr std::array<const char*, 16> kHitAreas = {
    "hitDad",    "hitPlace",  "hitTrolly", "hitTrolly1", "hitWall",   "hitLight",
    "hitPlace1", "hitPlace2", "hitNillo",  "hitNillo1",  "hitTableH", "hitTableD",
    "hitTable",  "hitDad1",   "hitFloor",  "hitBall"};
// Results of later drops: mString1 appears with the string on the wall, l1 and l3 with the first
// light string, l2 and l4 with the second, gift1 after the gift, ball with the baloon and ball1 at
// the very end.
constexpr std::array<const char*, 8> kHiddenAtStart = {"mString1", "l1",    "l2",   "l3",
                                                       "l4",       "gift1", "ball", "ball1"};
// Names that pick turns into a dragged copy. Apart from "ball", which lies in the room, they are
// looked up inside trolly1.
constexpr std::array<std::string_view, 13> kPickable = {
    "cake", "baloon", "mString", "t1",     "t2",   "choco1", "choco2",
    "gift", "gun",    "pattles", "lights", "ball", "knife"};
constexpr std::array<std::string_view, 3> kShelfItems = {"lights", "pattles", "baloon"};

// Where a carried item belongs, keyed by the item's own name and not by that of its "D" copy.
struct ReturnPoint {
  std::string_view item;
  double x, y;
};
// "ball" has no row, so returnPoint gives nullopt for it.
constexpr ReturnPoint kReturnPoints[] = {
    {"mString", 336.8, 360.8}, {"lights", 418, 384},  {"t1", 398, 334},     {"t2", 438, 334},
    {"cake", 497, 360},        {"pattles", 340, 449}, {"choco1", 423, 450}, {"choco2", 503, 456},
    {"baloon", 359, 495},      {"gun", 422, 524},     {"gift", 492, 517},   {"knife", 375, 534},
};

// The level's own cues; those every level has are the machinery's.
constexpr Cue kCues[] = {
    {"clap", SC::SOUND_CLAP},   {"mCry", SC::SOUND_BOYCRY}, {"mSob", SC::SOUND_MSOB},
    {"shu", SC::SOUND_SHU},     {"door1", SC::SOUND_DOOR1}, {"knock", SC::SOUND_KNOCK},
    {"sleep", SC::SOUND_SLEEP}, {"shock", SC::SOUND_SHOCK}, {"ok", SC::SOUND_OK},
    {"tovi", SC::SOUND_TOVI},
};

// Dad needs a row for both labels: dadShuDone, ohDone and dadLightDone leave him at "normal1",
// while other steps put him at "normal".
constexpr Mood kDadLadder[] = {{"normal", "tense", ""}, {"normal1", "tense1", ""}};

constexpr std::string_view kKeepTense[] = {"tense"};

constexpr machinery::LevelTables kTables =
    machinery::oneOutfitTables(kCues, kDadLadder, kDadLadder, kKeepTense, false, kShelfItems);

// The ticks of each laugh hold.
constexpr int kLaughHold = 20;

}  // namespace

// The parameter table counts from zero, so index 2 is the third level.
Step3_Posyla::Step3_Posyla() : LevelHost(machinery::kLevelParams[2], kTables) {}

// Entry point for the clips, which know the callbacks only by name. A new callback must be added
// to this table as well as to the class, or the name will not be found.
bool Step3_Posyla::callLevel(const std::string& method) {
  using Call = common::levels::LevelCall<Step3_Posyla>;
  static const Call kCalls[] = {
      {"dadReached", &Step3_Posyla::dadReached},
      {"dadCalled", &Step3_Posyla::dadCalled},
      {"babyShockDone", &Step3_Posyla::babyShockDone},
      {"startDecorate", &Step3_Posyla::startDecorate},
      {"okThumbDone", &Step3_Posyla::okThumbDone},
      {"dadShuDone", &Step3_Posyla::dadShuDone},
      {"ohDone", &Step3_Posyla::ohDone},
      {"toviLightDone", &Step3_Posyla::toviLightDone},
      {"toviLightDone1", &Step3_Posyla::toviLightDone1},
      {"dadLightDone", &Step3_Posyla::dadLightDone},
      {"babyShuDone", &Step3_Posyla::babyShuDone},
      {"nilloSleep", &Step3_Posyla::nilloSleep},
      {"pattlesSeen", &Step3_Posyla::pattlesSeen},
      {"cakeDone", &Step3_Posyla::cakeDone},
      {"chocoDone", &Step3_Posyla::chocoDone},
      {"babyChocoDone", &Step3_Posyla::babyChocoDone},
      {"trophyDone", &Step3_Posyla::trophyDone},
      {"babyTrophyDone", &Step3_Posyla::babyTrophyDone},
      {"knifeDone", &Step3_Posyla::knifeDone},
      {"giftDone", &Step3_Posyla::giftDone},
      {"actHint", &Step3_Posyla::actHint},
      {"actHint1", &Step3_Posyla::actHint1},
  };
  return common::levels::callByName<Step3_Posyla>(*this, kCalls, method);
}

// --- set-up ---

void Step3_Posyla::setUp() {
  // With mouse children off, a tap inside one of these clips is reported for the clip itself. For
  // trolly1 this also keeps its items out of reach until the trolley has been dropped in its
  // place, where dropTests turns them on again.
  for (const char* name : kBlankAtStart) {
    m.to(name, "blank");
    if (auto* c = m.clip(name)) c->setMouseChildren(false);
  }
  m.currentBaby = m.clip("baby");
  m.currentDad = m.clip("dad3");
  for (const char* area : kHitAreas) m.tappable(area, false);
  for (const char* name : kHiddenAtStart) m.show(name, false);
}

// Exact tick matches, so each sound starts on a single tick: sleep on 4, then knock on 7.
void Step3_Posyla::beforeFirstRequest(int tick) {
  if (tick == 4) playEffects("sleep");
  if (tick == 7) playEffects("knock");
}

// Sets the opening key directly instead of requesting it. Hand frame 2 is more than a hint:
// scriptTap accepts the door tap only while the hand stands on that frame.
void Step3_Posyla::decideFirstAction() {
  m.nextAction = "openDoor";
  m.hand(2);
  if (auto* door = m.clip("dad3")) door->setMouseChildren(false);
  m.idleChild();
}

// Looks the target up by name. With no target the name is empty, matches no row and gives nullopt,
// just like an item missing from the table.
std::optional<engine::Point> Step3_Posyla::returnPoint() const {
  const std::string name = m.targetObject ? m.targetObject->name() : std::string();
  for (const ReturnPoint& p : kReturnPoints)
    if (p.item == name) return engine::Point{p.x, p.y};
  return std::nullopt;
}

// Undoes armCarried when a copy goes back unused: the drop area is switched off and the hand
// reset, and the next pick arms both again. For example, DmString returning while "wantmString" is
// open turns hitWall off and sets hand 1; picking it again turns hitWall on with hand 4.
void Step3_Posyla::afterFlyBack(const std::string& copy) {
  struct Armed {
    const char* copy;
    const char* key;
    const char* area;
  };
  static constexpr Armed kArmed[] = {{"DmString", "wantmString", "hitWall"},
                                     {"Dpattles", "wantPattles", "hitTable"},
                                     {"Dbaloon", "wantBaloon", "hitFloor"}};
  for (const Armed& a : kArmed) {
    if (copy == a.copy && m.nextAction == a.key && m.childCanAct()) {
      m.tappable(a.area, false);
      m.hand(1);
    }
  }
  // Tests the open demand only, not which copy came back, so the hand points to the ball again
  // after any item returns.
  if (m.nextAction1 == "wantBall" && m.dadCanAct()) m.hand(18);
}

// --- bubbles ---

// The drop of an item already carried when its bubble opens, or picked while
// its bubble is open.
void Step3_Posyla::armCarried() {
  // Each branch needs the item in hand, its demand open and the character free to act. The check
  // therefore runs from both sides, in pick and in armChild or armDad, and whichever happens last
  // arms the drop.
  if (m.carrying("DmString") && m.nextAction == "wantmString" && m.childCanAct()) {
    m.tappable("hitWall", true);
    m.hand(4);
  } else if (m.carrying("Dpattles") && m.nextAction == "wantPattles" && m.childCanAct()) {
    m.tappable("hitTable", true);
    m.hand(12);
  } else if (m.carrying("Dbaloon") && m.nextAction == "wantBaloon" && m.childCanAct()) {
    m.tappable("hitFloor", true);
    m.hand(15);
  } else if (m.carrying("Dball") && m.nextAction1 == "wantBall" && m.dadCanAct()) {
    m.tappable("hitBall", true);
    m.hand(16);
  }
}

// Demands met by an item from the trolley are left to armCarried. The keys below begin with a tap
// on an area instead, so that area must be live as soon as the bubble opens.
void Step3_Posyla::armChild(const std::string& key) {
  armCarried();
  if (key == "wantTrolly") {
    m.tappable("hitTrolly", true);
    m.hand(17);
  } else if (key == "placeLights" || key == "placeLights1") {
    m.tappable("hitLight", true);
    m.hand(6);
  } else if (key == "wantNillo") {
    m.tappable("hitNillo", true);
  } else if (key == "dropNillo") {
    m.tappable("hitNillo1", true);
  }
}

void Step3_Posyla::armDad(const std::string& key) {
  // Hand 16 goes with a ball already in hand, 18 with one still to be picked up. The ball can be
  // carried early, since it appears with the baloon, while "wantGun" still comes before
  // "wantBall".
  if (key == "wantBall") m.hand(m.carrying("Dball") ? 16 : 18);
  armCarried();
}

// --- taps ---

void Step3_Posyla::pick(const std::string& name) {
  // Scripted taps go first; only a tap that meets no open step is treated as picking up an item.
  if (scriptTap(name)) return;
  if (!machinery::among(kPickable, name)) return;
  std::shared_ptr<engine::Sprite> home = m.sprite(name == "ball" ? "ball" : "trolly1." + name);
  std::string copy = "D" + name;
  // Both trophies share one copy name, and so do both chocos, so the drop tests accept either of
  // the pair for whoever asks.
  if (name == "t1" || name == "t2") copy = "Dt";
  if (name == "choco1" || name == "choco2") copy = "Dchoco";
  m.attachDragObject(copy, home, machinery::among(kShelfItems, name));
  if (m.dragObject) armCarried();
}

// Takes a light string in hand. roomFrame is the room's state without the new string: 1 for the
// first, 5 for the second. The drop then moves roomLight on, from 1 to 5 and from 5 to 9. Both
// strings use the copy Dl1, so the open demand alone tells them apart.
void Step3_Posyla::carryLightString(int roomFrame) {
  m.tappable("hitLight", false);
  m.to("dad", "normal");
  m.to("baby1", "normal");
  m.toFrame("roomLight", roomFrame);
  m.tappable("hitPlace1", true);
  m.carryWithoutHome("Dl1");
  m.hand(7);
}

bool Step3_Posyla::scriptTap(const std::string& name) {
  // These refer to the live keys, not to copies. A branch that clears or changes the demand
  // changes them too, so they are to be read only in the conditions, before a branch acts.
  const std::string& key = m.nextAction;
  const std::string& key1 = m.nextAction1;
  const bool can = m.childCanAct();
  const bool can1 = m.dadCanAct();
  auto* pointing = m.clip("hand1");
  const bool handAtDoor = pointing && pointing->currentFrame() == 2;
  // The door opens only from dad3's first frame, so a second tap cannot open it again.
  if (name == "dad3" && key == "openDoor" && handAtDoor && m.clip("dad3")->currentFrame() == 1) {
    m.updateScoreBar();
    m.hand(1);
    m.nextAction.clear();
    playEffects("door1");
    m.to("dad3", "normal");
    // This demand is set by hand and not through requestDad, so dad's waiting flag and timer are
    // reset here as well.
    m.nextAction1 = "wantTovi";
    m.tappable("hitDad", true);
    m.hand(2);
    m.isWaiting1 = false;
    m.waitingTime1 = 0;
  } else if (name == "hitDad" && key1 == "wantTovi" && handAtDoor) {
    m.updateScoreBar();
    m.hand(1);
    m.nextAction1.clear();
    m.to("dad3", "walkAnim");
    m.tappable("hitDad", false);
    m.idleDad();
  } else if (name == "baby" && key == "wantDad" && can) {
    m.pickCharacter("baby", "Dbaby", false);
    m.tappable("hitPlace", true);
    m.hand(3);
  } else if (name == "hitTrolly" && key == "wantTrolly" && can) {
    m.to("dad3", "fr_2");
    // Besides being switched off, the used area is parked left of the stage, keeping its height.
    // The same is done to hitFloor, hitTable and hitBall after their drops.
    m.moveTo("hitTrolly", -500, m.find("hitTrolly")->y());
    m.tappable("hitTrolly", false);
    m.tappable("hitTrolly1", true);
    m.carryWithoutHome("Dtrolly");
    m.hand(5);
  } else if (name == "hitLight" && key == "placeLights" && can) {
    carryLightString(1);
  } else if (name == "hitLight" && key == "placeLights1" && can) {
    carryLightString(5);
  } else if (name == "baby1" && key == "seeNillo" && can) {
    m.pickCharacter("baby1", "Dbaby", false);
    m.tappable("hitPlace2", true);
    m.hand(8);
  } else if (name == "hitNillo" && key == "wantNillo" && can) {
    // The brother leaves the crib as he goes into the child's hand, so he is not drawn twice.
    // Dropping him back sets this clip to frame 1 again.
    m.to("crib.nillo", "blank");
    m.carryWithoutHome("Dnillo");
    m.toFrame("Dnillo", 1);
    m.tappable("hitNillo", false);
  } else if (name == "hitNillo1" && key == "dropNillo" && can) {
    m.to("baby2", "normal");
    m.carryWithoutHome("Dnillo", 2);
    m.waitingTime = 0;
    m.tappable("hitNillo1", false);
    // hitNillo serves twice: first as the tap that lifts the brother out of the crib, now as the
    // drop area for laying him back.
    m.tappable("hitNillo", true);
    m.hand(9);
  } else if (name == "baby2" && key == "pickMe" && can) {
    m.pickCharacter("baby2", "Dbaby", false);
    m.tappable("hitTableH", true);
    m.hand(10);
  } else if (name == "dad" && key1 == "pickMe" && can1) {
    m.pickCharacter("dad", "Ddad", true);
    m.tappable("hitTableD", true);
    m.hand(11);
  } else if ((name == "dad1" || name == "hit1") && key1 == "pickMe1" && can1) {
    // Takes back the one-frame step that checkDadAct made when dad came to the table. The two must
    // stay paired, or the lights end up a frame off.
    if (auto* light = m.clip("roomLight")) light->gotoAndStop(light->currentFrame() - 1);
    if (auto* light = m.clip("roomLight1")) light->gotoAndStop(light->currentFrame() - 1);
    m.pickCharacter("dad1", "Ddad", true);
    m.tappable("hitDad1", true);
    m.hand(13);
  } else if ((name == "baby3" || name == "hit3") && key == "pickMe1" && can) {
    m.pickCharacter("baby3", "Dbaby", false);
    m.tappable("hitTableH", true);
    m.hand(14);
  } else {
    return false;
  }
  return true;
}

// --- drops ---

void Step3_Posyla::dropTests() {
  // Tests run in order and the first match wins. Drops on room areas come first, then a carried
  // child or dad, and whatever is still in hand goes to onBabyClick as something given to a
  // character. A drop that matches nothing changes no demand here.
  const std::string& key = m.nextAction;
  const bool can = m.childCanAct();
  if (m.carrying("DmString") && key == "wantmString" && can && m.pointerIn("hitWall")) {
    m.metChild();
    m.tappable("hitWall", false);
    m.show("mString1");
    m.to("baby1", "normal");
    m.requestDad("wantL1");
  } else if (m.carrying("Dtrolly") && key == "wantTrolly" && m.pointerIn("hitTrolly1")) {
    m.metChild();
    m.tappable("hitTrolly1", false);
    m.toFrame("trolly1", 1);
    // From here on the items on the trolley can be tapped.
    if (auto* trolley = m.clip("trolly1")) trolley->setMouseChildren(true);
    m.to("baby1", "normal");
    m.requestChild("wantmString");
  } else if (m.carrying("Dl1") && key == "placeLights" && m.pointerIn("hitPlace1")) {
    m.metChild();
    m.tappable("hitPlace1", false);
    m.toFrame("roomLight", 5);
    m.show("l1");
    m.show("l3");
    m.to("baby1", "normal");
    m.requestChild("wantL2");
  } else if (m.carrying("Dl1") && key == "placeLights1" && m.pointerIn("hitPlace1")) {
    m.metChild();
    m.tappable("hitPlace1", false);
    m.toFrame("roomLight", 9);
    m.show("l2");
    m.show("l4");
    m.to("baby1", "laugh");
    playEffects("laugh");
    // No demand opens here. happyStep holds the laugh and then moves on to the crying brother.
    m.isHappy = true;
  } else if (m.carrying("Dbaloon") && key == "wantBaloon" && can && m.pointerIn("hitFloor")) {
    m.metChild();
    m.tappable("hitFloor", false);
    m.toFrame("baloon1", 1);
    m.show("baloon1");
    // The ball becomes reachable only now, two demands before dad asks for it.
    m.show("ball");
    m.moveTo("hitFloor", -500, m.find("hitFloor")->y());
    m.to("baby4", "normal");
    m.requestChild("wantGun");
  } else if (m.carrying("Dpattles") && key == "wantPattles" && can && m.pointerIn("hitTable")) {
    m.metChild();
    m.tappable("hitTable", false);
    if (auto* table = m.clip("table")) table->gotoAndStop(table->currentFrame() + 1);
    m.moveTo("hitTable", -500, m.find("hitTable")->y());
    // The next demand, dad's cake, waits for pattlesSeen.
    m.to("baby3", "lookDown");
  } else if (m.carrying("Dball") && m.nextAction1 == "wantBall" && m.dadCanAct() &&
             m.pointerIn("hitBall")) {
    m.metDad();
    m.tappable("hitBall", false);
    m.show("ball1");
    m.moveTo("hitBall", -500, m.find("hitBall")->y());
    if (auto* bar = m.clip("gameBar")) bar->gotoAndStop(common::levels::kBarFull);
    m.tappable("btnPause", false);
    // Set before the closing laugh starts, so that running out of time during the hold cannot lose
    // a level already won.
    endFlag = true;
    m.to("baby4", "endLaugh");
    m.to("dad2", "laugh");
    playEffects("laugh");
    playEffects("dadLaugh");
    m.isHappy = true;
  } else if (m.carrying("Dnillo") && key == "dropNillo" && m.pointerIn("hitNillo")) {
    m.metChild();
    m.tappable("hitNillo", false);
    m.toFrame("crib.nillo", 1);
    m.to("baby2", "normal");
    m.tappable("baby2", true);
    m.requestChild("pickMe");
  } else if (m.carrying("Dbaby") && checkBabyAct()) {
    return;
  } else if (m.carrying("Ddad") && checkDadAct()) {
    return;
  } else if (m.dragObject) {
    onBabyClick();
  }
}

// Drops of the child at a new place. Each branch checks the area, switches it off, wakes the clip
// for that place and makes it currentBaby. False means the key or the place did not fit, and
// dropTests goes on.
bool Step3_Posyla::checkBabyAct() {
  const std::string& key = m.nextAction;
  if (key == "wantDad" && m.pointerIn("hitPlace")) {
    m.metChild();
    m.tappable("hitPlace", false);
    m.to("baby1", "lookDad");
    m.to("dad", "fr_d1");
    m.currentBaby = m.clip("baby1");
    // babyShockDone turned the bubble upside down for the first demand; it is set upright again
    // for the new place.
    if (auto* b = m.find("bubble")) b->setScaleY(1);
    m.placeBubble("bubble", 1, 15.9, 244);
    m.loopCnt = 0;
  } else if (key == "seeNillo" && m.pointerIn("hitPlace2")) {
    m.metChild();
    m.tappable("hitPlace2", false);
    m.to("baby2", "shuAnim");
    m.currentBaby = m.clip("baby2");
    m.moveTo("bubble", 444.2, 263.2);
  } else if (key == "pickMe" && m.pointerIn("hitTableH")) {
    m.metChild();
    m.tappable("hitTableH", false);
    // The area is moved only after it has been hit, because the same one serves as the child's
    // second place under "pickMe1".
    m.moveTo("hitTableH", 265, 250.6);
    m.to("baby3", "normal");
    m.currentBaby = m.clip("baby3");
    m.placeBubble("bubble", -1, 489.3, 290.35);
    m.requestDad("pickMe");
  } else if (key == "pickMe1" && m.pointerIn("hitTableH")) {
    m.metChild();
    m.tappable("hitTableH", false);
    m.to("baby4", "normal");
    m.currentBaby = m.clip("baby4");
    m.placeBubble("bubble", -1, 470.5, 209.9);
    if (auto* dad = m.clip("dad2")) dad->setMouseChildren(false);
    m.requestDad("wantGift");
  } else {
    return false;
  }
  return true;
}

// Drops of dad, who follows the child to the table but goes ahead of him afterwards: "pickMe"
// comes from the child's first drop there, while his "pickMe1" opens the child's.
bool Step3_Posyla::checkDadAct() {
  const std::string& key1 = m.nextAction1;
  if (key1 == "pickMe" && m.pointerIn("hitTableD")) {
    m.meetDad("hitTableD", "dad1", 354.1, 221.75);
    // One frame forward on both light clips, relative to where they stand; scriptTap steps them
    // back when dad is picked up from dad1.
    for (const char* light : {"roomLight", "roomLight1"})
      if (auto* c = m.clip(light)) c->gotoAndStop(c->currentFrame() + 1);
    m.tappable("dad1", true);
    m.requestChild("wantPattles");
  } else if (key1 == "pickMe1" && m.pointerIn("hitDad1")) {
    m.meetDad("hitDad1", "dad2", 385.2, 188);
    m.requestChild("pickMe1");
  } else {
    return false;
  }
  return true;
}

// Items handed to a character. The same copy can suit either of them, so the open key decides who
// may take it: Dlights goes to dad and then the child for the first string, but to the child and
// then dad for the second.
bool Step3_Posyla::onBabyClick() {
  const std::string& key = m.nextAction;
  const std::string& key1 = m.nextAction1;
  const bool can = m.childCanAct();
  const bool can1 = m.dadCanAct();
  if (m.carrying("Dlights") && key1 == "wantL1" && can1 && m.pointerIn("dad")) {
    m.metDad();
    m.to("dad", "lightAnim");
    m.to("baby1", "lookDad");
    common::levels::closeBubble(m.clip("bubble"));
  } else if (m.carrying("Dlights") && key == "wantL1" && can && m.pointerIn("baby1")) {
    m.metChild();
    m.to("baby1", "lightAnim");
  } else if (m.carrying("Dlights") && key == "wantL2" && can && m.pointerIn("baby1")) {
    m.metChild();
    m.to("baby1", "lightAnim1");
    // Dad's demand opens while the child is still busy with the lights, which is why
    // toviLightDone1 only changes the pose and requests nothing.
    m.requestDad("wantL2");
  } else if (m.carrying("Dlights") && key1 == "wantL2" && can1 && m.pointerIn("dad")) {
    m.metDad();
    m.to("dad", "lightAnim1");
    common::levels::closeBubble(m.clip("bubble"));
  } else if (m.carrying("Dnillo") && key == "wantNillo" && m.pointerIn("baby2")) {
    m.metChild();
    m.loopCnt = 0;
    m.to("baby2", "loveAnim");
  } else if (m.carrying("Dcake") && key1 == "wantCake" && can1 && m.pointerIn("dad1.hit1")) {
    m.metDad();
    m.to("dad1", "cakeAnim");
  } else if (m.carrying("Dchoco") && key1 == "wantChoco" && can1 && m.pointerIn("dad1.hit1")) {
    m.metDad();
    m.to("dad1", "chocoAnim");
  } else if (m.carrying("Dt") && key1 == "wantTrophy" && can1 && m.pointerIn("dad1.hit1")) {
    m.metDad();
    m.to("dad1", "trophyAnim");
  } else if (m.carrying("Dchoco") && key == "wantChoco" && can && m.pointerIn("baby3.hit3")) {
    m.metChild();
    // The table's own table1 part is hidden while baby3 plays an animation with an item.
    // babyChocoDone, babyTrophyDone and knifeDone show it again, so a new animation of this kind
    // needs the same pair.
    m.show("table.table1", false);
    m.to("baby3", "chocoAnim");
  } else if (m.carrying("Dt") && key == "wantTrophy" && can && m.pointerIn("baby3.hit3")) {
    m.metChild();
    m.show("table.table1", false);
    m.to("baby3", "trophyAnim");
  } else if (m.carrying("Dknife") && key == "wantKnife" && can && m.pointerIn("baby3.hit3")) {
    m.metChild();
    m.show("table.table1", false);
    m.to("baby3", "knifeAnim");
  } else if (m.carrying("Dgift") && key1 == "wantGift" && can1 && m.pointerIn("dad2")) {
    m.metDad();
    m.to("dad2", "giftAnim");
  } else if (m.carrying("Dgun") && key == "wantGun" && can && m.pointerIn("baby4")) {
    m.metChild();
    m.to("baby4", "ExpNormalGun");
    m.requestDad("wantBall");
  } else {
    return false;
  }
  return true;
}

// --- the holds ---

bool Step3_Posyla::happyStep() {
  if (!m.isHappy) return true;
  ++m.happyCnt;
  if (m.happyCnt < kLaughHold) return true;
  if (auto* child = m.clip("baby1"); child && child->currentLabel() == "laugh") {
    playEffects("stopLaugh");
    // Flag and counter are cleared together, so the closing laugh gets its full hold.
    m.isHappy = false;
    m.happyCnt = 0;
    m.to("baby1", "lookNillo");
    m.idleChild();
    m.loopCnt = 0;
    m.to("crib.nillo", "cry");
    playEffects("mCry");
    m.nextAction = "seeNillo";
  } else if (auto* last = m.clip("baby4"); last && last->currentLabel() == "endLaugh") {
    m.finalLaugh();
  }
  return true;
}

// --- callbacks ---

void Step3_Posyla::dadReached() {
  m.to("dad3", "fr_1");
  // Dad is now drawn by "dad"; dad3 stays in use for the doorway, and the trolley tap moves it on
  // to fr_2.
  m.currentDad = m.clip("dad");
  m.to("dad", "callAnim");
}

void Step3_Posyla::dadCalled() {
  m.to("dad", "normal");
  m.to("baby", "shockAnim");
}

void Step3_Posyla::babyShockDone() {
  m.to("baby", "normal");
  // Flipped only for this first bubble; checkBabyAct turns it back when the child reaches dad.
  if (auto* b = m.find("bubble")) b->setScaleY(-1);
  m.placeBubble("bubble", -1, 685.05, 137.05);
  m.requestChild("wantDad");
}

void Step3_Posyla::startDecorate() {
  m.to("dad", "lookTovi");
  m.to("baby1", "okThumbAnim");
  m.idleChild();
}

void Step3_Posyla::okThumbDone() {
  m.to("baby1", "normal");
  m.to("dad", "normal");
  m.requestChild("wantTrolly");
}

void Step3_Posyla::dadShuDone() {
  // The sound controller may be absent, so it is tested before use.
  if (Posyla::soundController) Posyla::soundController->stopSound(SC::SOUND_CLAP);
  m.to("dad", "normal1");
  m.to("baby1", "ohAnim");
}

void Step3_Posyla::ohDone() {
  m.to("baby1", "normal");
  m.to("dad", "normal1");
  m.idleChild();
  m.requestChild("wantL1");
}

void Step3_Posyla::toviLightDone() {
  m.to("baby1", "ExpNormalL1");
  m.idleChild();
  m.requestChild("placeLights");
}

void Step3_Posyla::toviLightDone1() {
  m.to("baby1", "ExpNormalL1");
  m.idleChild();
}

void Step3_Posyla::dadLightDone() {
  // Steps roomLight from 5 to 6. When the string is then picked up, carryLightString(5) returns it
  // to 5, and the drop sets 9.
  if (auto* light = m.clip("roomLight")) light->gotoAndStop(light->currentFrame() + 1);
  m.to("baby1", "ExpNormalL1");
  m.to("dad", "normal1");
  m.idleChild();
  m.requestChild("placeLights1");
}

void Step3_Posyla::babyShuDone() {
  m.to("baby2", "normal");
  if (Posyla::soundController) {
    Posyla::soundController->stopSound(SC::SOUND_TOVITALK);
    // The cry started in happyStep must stop before the quieter sob replaces it.
    Posyla::soundController->stopSound(SC::SOUND_BOYCRY);
  }
  m.to("crib.nillo", "sob");
  playEffects("mSob");
  m.waitingTime = 0;
  m.requestChild("wantNillo");
}

void Step3_Posyla::nilloSleep() {
  m.to("baby2", "ExpNormalNillo");
  m.idleChild();
  m.requestChild("dropNillo");
}

void Step3_Posyla::pattlesSeen() {
  m.to("baby3", "normal");
  m.to("dad1", "normal");
  m.requestDad("wantCake");
}

// For example, a draw of 0.3 lets dad ask first and 0.5 the child.
bool Step3_Posyla::dadFirst() const {
  return engine::Runtime::current().random().next() < 0.5;
}

void Step3_Posyla::cakeDone() {
  m.to("dad1", "normal");
  // Moves one frame on from the state the pattles left; the later callbacks set fixed frames 4, 5
  // and 6.
  if (auto* table = m.clip("table")) table->gotoAndStop(table->currentFrame() + 1);
  if (dadFirst())
    m.requestDad("wantChoco");
  else
    m.requestChild("wantChoco");
}

// Marks the placed spot with frame 2, then looks at its twin. If the twin is still empty, the
// other character is asked for the same thing; if both are filled, nextKey opens. For example,
// dad's choco fills c1 while c2 is empty, so the child gets "wantChoco"; babyChocoDone then fills
// c2, finds c1 at frame 2 and opens "wantTrophy" for whoever the draw picks.
void Step3_Posyla::nextTableDemand(const char* placedSpot, const char* otherSpot, bool dadPlaced,
                                   const char* key, const char* nextKey) {
  m.toFrame(std::string("table.") + placedSpot, 2);
  auto* other = m.clip(std::string("table.") + otherSpot);
  if (other && other->currentFrame() == 2) {
    // The knife skips the draw because onBabyClick accepts it only from the child; asked of dad,
    // the demand could not be met.
    if (std::string_view(nextKey) == "wantKnife")
      m.requestChild(nextKey);
    else if (dadFirst())
      m.requestDad(nextKey);
    else
      m.requestChild(nextKey);
  } else if (dadPlaced) {
    m.requestChild(key);
  } else {
    m.requestDad(key);
  }
}

// This and the next three callbacks pass their own spot first and its twin second. c1 and tp1 are
// dad's, c2 and tp2 the child's, and the flag must agree with them, or the same character would be
// asked twice.
void Step3_Posyla::chocoDone() {
  m.to("dad1", "normal");
  m.toFrame("table", 4);
  nextTableDemand("c1", "c2", true, "wantChoco", "wantTrophy");
}

void Step3_Posyla::babyChocoDone() {
  m.to("baby3", "normal");
  m.show("table.table1");
  m.toFrame("table", 4);
  nextTableDemand("c2", "c1", false, "wantChoco", "wantTrophy");
}

void Step3_Posyla::trophyDone() {
  m.to("dad1", "normal");
  m.toFrame("table", 5);
  nextTableDemand("tp1", "tp2", true, "wantTrophy", "wantKnife");
}

void Step3_Posyla::babyTrophyDone() {
  m.to("baby3", "normal");
  m.show("table.table1");
  m.toFrame("table", 5);
  nextTableDemand("tp2", "tp1", false, "wantTrophy", "wantKnife");
}

void Step3_Posyla::knifeDone() {
  m.to("baby3", "normal");
  m.show("table.table1");
  m.toFrame("table", 6);
  // Dad leaves the table first; his drop at the new place opens the child's "pickMe1".
  m.requestDad("pickMe1");
}

// Opens the last run of demands: baloon, gun, then the ball, whose drop ends the level.
void Step3_Posyla::giftDone() {
  m.to("dad2", "normal");
  m.show("gift1");
  m.requestChild("wantBaloon");
}

}  // namespace posyla
