#include "games/posyla/levels/Step3_Posyla.h"

#include <algorithm>
#include <array>

#include "engine/runtime/Runtime.h"
#include "games/posyla/Posyla.h"

namespace posyla {

using machinery::Cue;
using machinery::Mood;
using SC = SoundController_Posyla;

namespace {

constexpr std::array<const char*, 9> kBlankAtStart = {
    "trolly1", "baloon1", "baby1", "baby2", "baby3", "baby4", "dad1", "dad2", "dad"};
constexpr std::array<const char*, 16> kHitAreas = {
    "hitDad",    "hitPlace",  "hitTrolly", "hitTrolly1", "hitWall",   "hitLight",
    "hitPlace1", "hitPlace2", "hitNillo",  "hitNillo1",  "hitTableH", "hitTableD",
    "hitTable",  "hitDad1",   "hitFloor",  "hitBall"};
constexpr std::array<const char*, 8> kHiddenAtStart = {"mString1", "l1",    "l2",   "l3",
                                                       "l4",       "gift1", "ball", "ball1"};
constexpr std::array<std::string_view, 13> kPickable = {
    "cake", "baloon", "mString", "t1",     "t2",   "choco1", "choco2",
    "gift", "gun",    "pattles", "lights", "ball", "knife"};
constexpr std::array<std::string_view, 3> kShelfItems = {"lights", "pattles", "baloon"};

struct ReturnPoint {
  std::string_view item;
  double x, y;
};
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

constexpr Mood kChildLadder[] = {
    {"normal", "watch", "watch"}, {"watch", "tense", "tense"},    {"tense", "sobbing", "sob"},
    {"sobbing", "crying", "cry"}, {"crying", "sobbing", "sob"},   {"*ExpNormal", "+1", "tense"},
    {"*ExpTense", "+1", "sob"},   {"*ExpSobbing", "-1", "tense"},
};
constexpr Mood kChildJump[] = {
    {"normal", "tense", "tense"}, {"watch", "tense", "tense"},   {"tense", "sobbing", "sob"},
    {"sobbing", "crying", "cry"}, {"*ExpNormal", "+1", "tense"}, {"*ExpTense", "+1", "sob"},
};
constexpr Mood kDadLadder[] = {{"normal", "tense", ""}, {"normal1", "tense1", ""}};

constexpr std::string_view kKeepCry[] = {"crying"};
constexpr std::string_view kKeepSob[] = {"sobbing"};
constexpr std::string_view kKeepWatch[] = {"watch"};
constexpr std::string_view kKeepTense[] = {"tense"};

constexpr machinery::LevelTables kTables{
    kCues,      kChildLadder, kChildJump,
    kDadLadder, kDadLadder,   {kKeepCry, kKeepSob, kKeepWatch, kKeepTense, false}};

// The ticks of each laugh hold.
constexpr int kLaughHold = 20;

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

Step3_Posyla::Step3_Posyla() : LevelMachinery(machinery::kLevelParams[2], kTables) {}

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
  for (const char* name : kBlankAtStart) {
    to(name, "blank");
    if (auto* c = clip(name)) c->setMouseChildren(false);
  }
  currentBaby = clip("baby");
  currentDad = clip("dad3");
  for (const char* area : kHitAreas) tappable(area, false);
  for (const char* name : kHiddenAtStart) show(name, false);
}

void Step3_Posyla::beforeFirstRequest(int tick) {
  if (tick == 4) playEffects("sleep");
  if (tick == 7) playEffects("knock");
}

void Step3_Posyla::decideFirstAction() {
  nextAction = "openDoor";
  hand(2);
  if (auto* door = clip("dad3")) door->setMouseChildren(false);
  idleChild();
}

engine::Point Step3_Posyla::returnPoint() const {
  const std::string name = targetObject ? targetObject->name() : std::string();
  for (const ReturnPoint& p : kReturnPoints)
    if (p.item == name) return {p.x, p.y};
  return LevelMachinery::returnPoint();
}

bool Step3_Posyla::isShelf(const engine::Sprite& home) const {
  return among(kShelfItems, home.name());
}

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
    if (copy == a.copy && nextAction == a.key && childCanAct()) {
      tappable(a.area, false);
      hand(1);
    }
  }
  if (nextAction1 == "wantBall" && dadCanAct()) hand(18);
}

// --- bubbles ---

// The drop of an item already carried when its bubble opens, or picked while
// its bubble is open.
void Step3_Posyla::armCarried() {
  if (carrying("DmString") && nextAction == "wantmString" && childCanAct()) {
    tappable("hitWall", true);
    hand(4);
  } else if (carrying("Dpattles") && nextAction == "wantPattles" && childCanAct()) {
    tappable("hitTable", true);
    hand(12);
  } else if (carrying("Dbaloon") && nextAction == "wantBaloon" && childCanAct()) {
    tappable("hitFloor", true);
    hand(15);
  } else if (carrying("Dball") && nextAction1 == "wantBall" && dadCanAct()) {
    tappable("hitBall", true);
    hand(16);
  }
}

void Step3_Posyla::armChild(const std::string& key) {
  armCarried();
  if (key == "wantTrolly") {
    tappable("hitTrolly", true);
    hand(17);
  } else if (key == "placeLights" || key == "placeLights1") {
    tappable("hitLight", true);
    hand(6);
  } else if (key == "wantNillo") {
    tappable("hitNillo", true);
  } else if (key == "dropNillo") {
    tappable("hitNillo1", true);
  }
}

void Step3_Posyla::armDad(const std::string& key) {
  if (key == "wantBall") hand(carrying("Dball") ? 16 : 18);
  armCarried();
}

// --- taps ---

void Step3_Posyla::pick(const std::string& name) {
  if (scriptTap(name)) return;
  if (!among(kPickable, name)) return;
  std::shared_ptr<engine::Sprite> home = sprite(name == "ball" ? "ball" : "trolly1." + name);
  std::string copy = "D" + name;
  if (name == "t1" || name == "t2") copy = "Dt";
  if (name == "choco1" || name == "choco2") copy = "Dchoco";
  attachDragObject(copy, home, among(kShelfItems, name));
  if (dragObject) armCarried();
}

void Step3_Posyla::carryLightString(int roomFrame) {
  tappable("hitLight", false);
  to("dad", "normal");
  to("baby1", "normal");
  toFrame("roomLight", roomFrame);
  tappable("hitPlace1", true);
  carryWithoutHome("Dl1");
  hand(7);
}

bool Step3_Posyla::scriptTap(const std::string& name) {
  const std::string& key = nextAction;
  const std::string& key1 = nextAction1;
  const bool can = childCanAct();
  const bool can1 = dadCanAct();
  auto* pointing = clip("hand1");
  const bool handAtDoor = pointing && pointing->currentFrame() == 2;
  if (name == "dad3" && key == "openDoor" && handAtDoor && clip("dad3")->currentFrame() == 1) {
    updateScoreBar();
    hand(1);
    nextAction.clear();
    playEffects("door1");
    to("dad3", "normal");
    nextAction1 = "wantTovi";
    tappable("hitDad", true);
    hand(2);
    isWaiting1 = false;
    waitingTime1 = 0;
  } else if (name == "hitDad" && key1 == "wantTovi" && handAtDoor) {
    updateScoreBar();
    hand(1);
    nextAction1.clear();
    to("dad3", "walkAnim");
    tappable("hitDad", false);
    idleDad();
  } else if (name == "baby" && key == "wantDad" && can) {
    pickCharacter("baby", "Dbaby", false);
    tappable("hitPlace", true);
    hand(3);
  } else if (name == "hitTrolly" && key == "wantTrolly" && can) {
    to("dad3", "fr_2");
    moveTo("hitTrolly", -500, find("hitTrolly")->y());
    tappable("hitTrolly", false);
    tappable("hitTrolly1", true);
    carryWithoutHome("Dtrolly");
    hand(5);
  } else if (name == "hitLight" && key == "placeLights" && can) {
    carryLightString(1);
  } else if (name == "hitLight" && key == "placeLights1" && can) {
    carryLightString(5);
  } else if (name == "baby1" && key == "seeNillo" && can) {
    pickCharacter("baby1", "Dbaby", false);
    tappable("hitPlace2", true);
    hand(8);
  } else if (name == "hitNillo" && key == "wantNillo" && can) {
    to("crib.nillo", "blank");
    carryWithoutHome("Dnillo");
    toFrame("Dnillo", 1);
    tappable("hitNillo", false);
  } else if (name == "hitNillo1" && key == "dropNillo" && can) {
    to("baby2", "normal");
    carryWithoutHome("Dnillo", 2);
    waitingTime = 0;
    tappable("hitNillo1", false);
    tappable("hitNillo", true);
    hand(9);
  } else if (name == "baby2" && key == "pickMe" && can) {
    pickCharacter("baby2", "Dbaby", false);
    tappable("hitTableH", true);
    hand(10);
  } else if (name == "dad" && key1 == "pickMe" && can1) {
    pickCharacter("dad", "Ddad", true);
    tappable("hitTableD", true);
    hand(11);
  } else if ((name == "dad1" || name == "hit1") && key1 == "pickMe1" && can1) {
    if (auto* light = clip("roomLight")) light->gotoAndStop(light->currentFrame() - 1);
    if (auto* light = clip("roomLight1")) light->gotoAndStop(light->currentFrame() - 1);
    pickCharacter("dad1", "Ddad", true);
    tappable("hitDad1", true);
    hand(13);
  } else if ((name == "baby3" || name == "hit3") && key == "pickMe1" && can) {
    pickCharacter("baby3", "Dbaby", false);
    tappable("hitTableH", true);
    hand(14);
  } else {
    return false;
  }
  return true;
}

// --- drops ---

void Step3_Posyla::dropTests() {
  const std::string& key = nextAction;
  const bool can = childCanAct();
  if (carrying("DmString") && key == "wantmString" && can && pointerIn("hitWall")) {
    metChild();
    tappable("hitWall", false);
    show("mString1");
    to("baby1", "normal");
    requestDad("wantL1");
  } else if (carrying("Dtrolly") && key == "wantTrolly" && pointerIn("hitTrolly1")) {
    metChild();
    tappable("hitTrolly1", false);
    toFrame("trolly1", 1);
    if (auto* trolley = clip("trolly1")) trolley->setMouseChildren(true);
    to("baby1", "normal");
    requestChild("wantmString");
  } else if (carrying("Dl1") && key == "placeLights" && pointerIn("hitPlace1")) {
    metChild();
    tappable("hitPlace1", false);
    toFrame("roomLight", 5);
    show("l1");
    show("l3");
    to("baby1", "normal");
    requestChild("wantL2");
  } else if (carrying("Dl1") && key == "placeLights1" && pointerIn("hitPlace1")) {
    metChild();
    tappable("hitPlace1", false);
    toFrame("roomLight", 9);
    show("l2");
    show("l4");
    to("baby1", "laugh");
    playEffects("laugh");
    isHappy = true;
  } else if (carrying("Dbaloon") && key == "wantBaloon" && can && pointerIn("hitFloor")) {
    metChild();
    tappable("hitFloor", false);
    toFrame("baloon1", 1);
    show("baloon1");
    show("ball");
    moveTo("hitFloor", -500, find("hitFloor")->y());
    to("baby4", "normal");
    requestChild("wantGun");
  } else if (carrying("Dpattles") && key == "wantPattles" && can && pointerIn("hitTable")) {
    metChild();
    tappable("hitTable", false);
    if (auto* table = clip("table")) table->gotoAndStop(table->currentFrame() + 1);
    moveTo("hitTable", -500, find("hitTable")->y());
    to("baby3", "lookDown");
  } else if (carrying("Dball") && nextAction1 == "wantBall" && dadCanAct() &&
             pointerIn("hitBall")) {
    metDad();
    tappable("hitBall", false);
    show("ball1");
    moveTo("hitBall", -500, find("hitBall")->y());
    if (auto* bar = clip("gameBar")) bar->gotoAndStop(common::levels::kBarFull);
    tappable("btnPause", false);
    endFlag = true;
    to("baby4", "endLaugh");
    to("dad2", "laugh");
    playEffects("laugh");
    playEffects("dadLaugh");
    isHappy = true;
  } else if (carrying("Dnillo") && key == "dropNillo" && pointerIn("hitNillo")) {
    metChild();
    tappable("hitNillo", false);
    toFrame("crib.nillo", 1);
    to("baby2", "normal");
    tappable("baby2", true);
    requestChild("pickMe");
  } else if (carrying("Dbaby") && checkBabyAct()) {
    return;
  } else if (carrying("Ddad") && checkDadAct()) {
    return;
  } else if (dragObject) {
    onBabyClick();
  }
}

bool Step3_Posyla::checkBabyAct() {
  const std::string& key = nextAction;
  if (key == "wantDad" && pointerIn("hitPlace")) {
    metChild();
    tappable("hitPlace", false);
    to("baby1", "lookDad");
    to("dad", "fr_d1");
    currentBaby = clip("baby1");
    if (auto* b = find("bubble")) b->setScaleY(1);
    placeBubble("bubble", 1, 15.9, 244);
    loopCnt = 0;
  } else if (key == "seeNillo" && pointerIn("hitPlace2")) {
    metChild();
    tappable("hitPlace2", false);
    to("baby2", "shuAnim");
    currentBaby = clip("baby2");
    moveTo("bubble", 444.2, 263.2);
  } else if (key == "pickMe" && pointerIn("hitTableH")) {
    metChild();
    tappable("hitTableH", false);
    moveTo("hitTableH", 265, 250.6);
    to("baby3", "normal");
    currentBaby = clip("baby3");
    placeBubble("bubble", -1, 489.3, 290.35);
    requestDad("pickMe");
  } else if (key == "pickMe1" && pointerIn("hitTableH")) {
    metChild();
    tappable("hitTableH", false);
    to("baby4", "normal");
    currentBaby = clip("baby4");
    placeBubble("bubble", -1, 470.5, 209.9);
    if (auto* dad = clip("dad2")) dad->setMouseChildren(false);
    requestDad("wantGift");
  } else {
    return false;
  }
  return true;
}

bool Step3_Posyla::checkDadAct() {
  const std::string& key1 = nextAction1;
  if (key1 == "pickMe" && pointerIn("hitTableD")) {
    metDad();
    tappable("hitTableD", false);
    for (const char* light : {"roomLight", "roomLight1"})
      if (auto* c = clip(light)) c->gotoAndStop(c->currentFrame() + 1);
    to("dad1", "normal");
    tappable("dad1", true);
    currentDad = clip("dad1");
    placeBubble("bubble1", -1, 354.1, 221.75);
    loopCnt = 0;
    requestChild("wantPattles");
  } else if (key1 == "pickMe1" && pointerIn("hitDad1")) {
    metDad();
    tappable("hitDad1", false);
    to("dad2", "normal");
    currentDad = clip("dad2");
    placeBubble("bubble1", -1, 385.2, 188);
    loopCnt = 0;
    requestChild("pickMe1");
  } else {
    return false;
  }
  return true;
}

bool Step3_Posyla::onBabyClick() {
  const std::string& key = nextAction;
  const std::string& key1 = nextAction1;
  const bool can = childCanAct();
  const bool can1 = dadCanAct();
  if (carrying("Dlights") && key1 == "wantL1" && can1 && pointerIn("dad")) {
    metDad();
    to("dad", "lightAnim");
    to("baby1", "lookDad");
    common::levels::closeBubble(clip("bubble"));
  } else if (carrying("Dlights") && key == "wantL1" && can && pointerIn("baby1")) {
    metChild();
    to("baby1", "lightAnim");
  } else if (carrying("Dlights") && key == "wantL2" && can && pointerIn("baby1")) {
    metChild();
    to("baby1", "lightAnim1");
    requestDad("wantL2");
  } else if (carrying("Dlights") && key1 == "wantL2" && can1 && pointerIn("dad")) {
    metDad();
    to("dad", "lightAnim1");
    common::levels::closeBubble(clip("bubble"));
  } else if (carrying("Dnillo") && key == "wantNillo" && pointerIn("baby2")) {
    metChild();
    loopCnt = 0;
    to("baby2", "loveAnim");
  } else if (carrying("Dcake") && key1 == "wantCake" && can1 && pointerIn("dad1.hit1")) {
    metDad();
    to("dad1", "cakeAnim");
  } else if (carrying("Dchoco") && key1 == "wantChoco" && can1 && pointerIn("dad1.hit1")) {
    metDad();
    to("dad1", "chocoAnim");
  } else if (carrying("Dt") && key1 == "wantTrophy" && can1 && pointerIn("dad1.hit1")) {
    metDad();
    to("dad1", "trophyAnim");
  } else if (carrying("Dchoco") && key == "wantChoco" && can && pointerIn("baby3.hit3")) {
    metChild();
    show("table.table1", false);
    to("baby3", "chocoAnim");
  } else if (carrying("Dt") && key == "wantTrophy" && can && pointerIn("baby3.hit3")) {
    metChild();
    show("table.table1", false);
    to("baby3", "trophyAnim");
  } else if (carrying("Dknife") && key == "wantKnife" && can && pointerIn("baby3.hit3")) {
    metChild();
    show("table.table1", false);
    to("baby3", "knifeAnim");
  } else if (carrying("Dgift") && key1 == "wantGift" && can1 && pointerIn("dad2")) {
    metDad();
    to("dad2", "giftAnim");
  } else if (carrying("Dgun") && key == "wantGun" && can && pointerIn("baby4")) {
    metChild();
    to("baby4", "ExpNormalGun");
    requestDad("wantBall");
  } else {
    return false;
  }
  return true;
}

// --- the holds ---

void Step3_Posyla::happyStep() {
  if (!isHappy) return;
  ++happyCnt;
  if (happyCnt < kLaughHold) return;
  if (auto* child = clip("baby1"); child && child->currentLabel() == "laugh") {
    playEffects("stopLaugh");
    isHappy = false;
    happyCnt = 0;
    to("baby1", "lookNillo");
    idleChild();
    loopCnt = 0;
    to("crib.nillo", "cry");
    playEffects("mCry");
    nextAction = "seeNillo";
  } else if (auto* last = clip("baby4"); last && last->currentLabel() == "endLaugh") {
    finalLaugh();
  }
}

// --- callbacks ---

void Step3_Posyla::dadReached() {
  to("dad3", "fr_1");
  currentDad = clip("dad");
  to("dad", "callAnim");
}

void Step3_Posyla::dadCalled() {
  to("dad", "normal");
  to("baby", "shockAnim");
}

void Step3_Posyla::babyShockDone() {
  to("baby", "normal");
  if (auto* b = find("bubble")) b->setScaleY(-1);
  placeBubble("bubble", -1, 685.05, 137.05);
  requestChild("wantDad");
}

void Step3_Posyla::startDecorate() {
  to("dad", "lookTovi");
  to("baby1", "okThumbAnim");
  idleChild();
}

void Step3_Posyla::okThumbDone() {
  to("baby1", "normal");
  to("dad", "normal");
  requestChild("wantTrolly");
}

void Step3_Posyla::dadShuDone() {
  if (Posyla::soundController) Posyla::soundController->stopSound(SC::SOUND_CLAP);
  to("dad", "normal1");
  to("baby1", "ohAnim");
}

void Step3_Posyla::ohDone() {
  to("baby1", "normal");
  to("dad", "normal1");
  idleChild();
  requestChild("wantL1");
}

void Step3_Posyla::toviLightDone() {
  to("baby1", "ExpNormalL1");
  idleChild();
  requestChild("placeLights");
}

void Step3_Posyla::toviLightDone1() {
  to("baby1", "ExpNormalL1");
  idleChild();
}

void Step3_Posyla::dadLightDone() {
  if (auto* light = clip("roomLight")) light->gotoAndStop(light->currentFrame() + 1);
  to("baby1", "ExpNormalL1");
  to("dad", "normal1");
  idleChild();
  requestChild("placeLights1");
}

void Step3_Posyla::babyShuDone() {
  to("baby2", "normal");
  if (Posyla::soundController) {
    Posyla::soundController->stopSound(SC::SOUND_TOVITALK);
    Posyla::soundController->stopSound(SC::SOUND_BOYCRY);
  }
  to("crib.nillo", "sob");
  playEffects("mSob");
  waitingTime = 0;
  requestChild("wantNillo");
}

void Step3_Posyla::nilloSleep() {
  to("baby2", "ExpNormalNillo");
  idleChild();
  requestChild("dropNillo");
}

void Step3_Posyla::pattlesSeen() {
  to("baby3", "normal");
  to("dad1", "normal");
  requestDad("wantCake");
}

bool Step3_Posyla::dadFirst() const {
  return engine::Runtime::current().random().next() < 0.5;
}

void Step3_Posyla::cakeDone() {
  to("dad1", "normal");
  if (auto* table = clip("table")) table->gotoAndStop(table->currentFrame() + 1);
  if (dadFirst())
    requestDad("wantChoco");
  else
    requestChild("wantChoco");
}

void Step3_Posyla::nextTableDemand(const char* placedSpot, const char* otherSpot, bool dadPlaced,
                                   const char* key, const char* nextKey) {
  toFrame(std::string("table.") + placedSpot, 2);
  auto* other = clip(std::string("table.") + otherSpot);
  if (other && other->currentFrame() == 2) {
    if (std::string_view(nextKey) == "wantKnife")
      requestChild(nextKey);
    else if (dadFirst())
      requestDad(nextKey);
    else
      requestChild(nextKey);
  } else if (dadPlaced) {
    requestChild(key);
  } else {
    requestDad(key);
  }
}

void Step3_Posyla::chocoDone() {
  to("dad1", "normal");
  toFrame("table", 4);
  nextTableDemand("c1", "c2", true, "wantChoco", "wantTrophy");
}

void Step3_Posyla::babyChocoDone() {
  to("baby3", "normal");
  show("table.table1");
  toFrame("table", 4);
  nextTableDemand("c2", "c1", false, "wantChoco", "wantTrophy");
}

void Step3_Posyla::trophyDone() {
  to("dad1", "normal");
  toFrame("table", 5);
  nextTableDemand("tp1", "tp2", true, "wantTrophy", "wantKnife");
}

void Step3_Posyla::babyTrophyDone() {
  to("baby3", "normal");
  show("table.table1");
  toFrame("table", 5);
  nextTableDemand("tp2", "tp1", false, "wantTrophy", "wantKnife");
}

void Step3_Posyla::knifeDone() {
  to("baby3", "normal");
  show("table.table1");
  toFrame("table", 6);
  requestDad("pickMe1");
}

void Step3_Posyla::giftDone() {
  to("dad2", "normal");
  show("gift1");
  requestChild("wantBaloon");
}

}  // namespace posyla
