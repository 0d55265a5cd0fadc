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
constexpr std::array<std::string_view, 17> kPickable = {
    "glass",  "pigi",    "teddy",     "plane", "doll",    "pillow",  "trophy",  "ribbon", "lights",
    "baloon", "mString", "chocolate", "cups",  "gDress1", "gDress2", "mDress1", "hDress"};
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

constexpr Mood kChildLadder[] = {
    {"normal", "watch", "watch"},   {"watch", "tense", "tense"},   {"tense", "sobbing", "sob"},
    {"sobbing", "crying", "cry"},   {"crying", "sobbing", "sob"},  {"normal1", "watch1", "watch"},
    {"watch1", "tense1", "tense"},  {"tense1", "sobbing1", "sob"}, {"sobbing1", "crying1", "cry"},
    {"crying1", "sobbing1", "sob"}, {"*ExpNormal", "+1", "tense"}, {"*ExpTense", "+1", "sob"},
    {"*ExpSobbing", "-1", "tense"},
};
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
constexpr std::string_view kKeepTense[] = {"tense", "tense1", "tense5"};

constexpr machinery::LevelTables kTables{
    kCues,      kChildLadder, kChildJump,
    kDadLadder, kDadLadder,   {kKeepCry, kKeepSob, kKeepWatch, kKeepTense, true}};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The piece of a shelf that was taken, and the shelf's frame after the pick.
int shelfFrame(const engine::MovieClip* shelf) {
  return shelf ? shelf->currentFrame() : 0;
}

}  // namespace

Step1_Posyla::Step1_Posyla() : LevelMachinery(machinery::kLevelParams[0], kTables) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(12, [this] {
    stop();
    startShopping();
  });
}

bool Step1_Posyla::callLevel(const std::string& method) {
  using Call = common::levels::LevelCall<Step1_Posyla>;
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
    if (std::string_view(name) == "baby") continue;
    to(name, "blank");
    if (auto* c = clip(name)) c->setMouseChildren(false);
  }
  for (const char* name : {"money", "pigi1", "pigi", "pillow1"}) show(name, false);
  arr2.assign(kShoppingList.begin(), kShoppingList.end());
  currentBaby = clip("baby");
  for (const char* area : kHitAreas) tappable(area, false);
}

void Step1_Posyla::decideFirstAction() {
  requestChild("wantChair");
  idleChild();
}

// --- return points ---

engine::Point Step1_Posyla::returnPoint() const {
  const std::string name = targetObject ? targetObject->name() : std::string();
  const int frame = shelfFrame(targetObject ? targetObject->asMovieClip() : nullptr);
  if (name == "mString" && frame == 3) return {131, 113};
  if (name == "chocolate") return frame == 2 ? engine::Point{96, 204} : engine::Point{23, 206};
  if (name == "lights" && frame == 3) return {571, 127};
  if (name == "teddy" && frame == 3) return {596, 133};
  if (name == "gDress1") return {67, 396};
  if (name == "gDress2") return {98, 385};
  if (name == "mDress1") return {196, 420};
  return LevelMachinery::returnPoint();
}

void Step1_Posyla::afterFlyBack(const std::string&) {
  if (auto* pointing = clip("hand1"); pointing && pointing->currentFrame() == 14) hand(1);
}

bool Step1_Posyla::isShelf(const engine::Sprite& home) const {
  return among(kShelfItems, home.name());
}

// --- bubbles ---

void Step1_Posyla::armChild(const std::string& key) {
  if (key == "pickMe" || (key == "pickMe1" && !arr3.empty())) tappable("hitChair", true);
  if (key == "openDrawer") {
    tappable("hitDrawer", true);
    hand(5);
  } else if (key == "closeDrawer") {
    tappable("hitDrawer1", true);
  } else if (key == "openWard") {
    tappable("hitWard", true);
    hand(6);
  } else if (key == "openBox") {
    tappable("hitPigi", true);
    hand(8);
  } else if (key == "openNet") {
    tappable("hitPigi1", true);
    hand(18);
  } else if (key == "wannaSit") {
    tappable("hitNet1", true);
  } else if (key == "scanDress") {
    hand(3);
  } else if (key == "putDress") {
    tappable("hitMomDress", true);
    hand(16);
  } else if (dragObject && key == "fr_" + carriedName().substr(1)) {
    hand(14);
  }
}

void Step1_Posyla::armDad(const std::string& key) {
  if (key == "seeDress") {
    tappable("hitRack", true);
    hand(13);
  } else if (key == "putDress") {
    tappable("hitGrannyDress", true);
    hand(15);
  }
}

// --- taps ---

void Step1_Posyla::pick(const std::string& name) {
  if (homeTap(name) || mallTap(name)) return;
  genericPick(name);
}

void Step1_Posyla::carryChild(const char* instance, const char* area, int handFrame,
                              int copyFrame) {
  pickCharacter(instance, "Dbaby", false);
  currentBaby = nullptr;
  if (copyFrame > 0) toFrame("Dbaby", copyFrame);
  tappable(area, true);
  hand(handFrame);
}

bool Step1_Posyla::homeTap(const std::string& name) {
  const bool can = childCanAct();
  const std::string& key = nextAction;
  if (name == "baby" && key == "wantChair" && can) {
    carryChild("baby", "hitChair", 2);
  } else if (name == "door" && key == "openDoor" && can && clip("door")->currentFrame() == 1) {
    metChild();
    toFrame("door", 2);
    playEffects("dOpen");
    to(currentBaby == clip("baby1") ? "baby1" : "baby3", "normal");
    requestChild("pickMe");
  } else if ((name == "hitChair" || name == "baby3") && key == "pickMe" && can) {
    if (name == "hitChair") {
      moveTo("hitChair", -500, find("hitChair")->y());
      tappable("hitChair", false);
    }
    carryChild(name == "hitChair" ? "baby1" : "baby3", "hitPlace1", 3);
  } else if (name == "baby2" && key == "scanDress" && can) {
    metChild();
    to("baby2", "blank");
    toFrame("door", 3);
  } else if (((name == "hitChair" && !arr3.empty()) || name == "baby2") && key == "pickMe1" &&
             can) {
    if (name == "hitChair") {
      moveTo("hitChair", -500, find("hitChair")->y());
      tappable("hitChair", false);
    } else {
      toFrame("door", 1);
      playEffects("dClose");
    }
    carryChild(name == "hitChair" ? "baby1" : "baby2", "hitPlace2", 4);
  } else if (name == "hitDrawer" && key == "openDrawer" && can &&
             clip("drawer")->currentFrame() == 1) {
    metChild();
    tappable("hitDrawer", false);
    toFrame("drawer", 3);
    loopCnt = 0;
    playEffects("drawer");
    to("baby3", "drawerAnim");
  } else if (name == "hitDrawer1" && key == "closeDrawer" && can) {
    metChild();
    to("baby3", "normal");
    moveTo("hitDrawer1", -500, find("hitDrawer1")->y());
    toFrame("drawer", 1);
    playEffects("drawer");
    std::string next = "pickMe2";
    if (!arr3.empty()) {
      next = arr3.front();
      arr3.erase(arr3.begin());
    }
    requestChild(next);
  } else if ((name == "baby2" || name == "baby3") && key == "pickMe2" && can) {
    if (name == "baby2") {
      toFrame("door", 1);
      playEffects("dClose");
    }
    moveTo("hitPlace2", 347.1, 181.25);
    carryChild(name.c_str(), "hitPlace2", 12);
  } else if (name == "hitWard" && key == "openWard" && can && clip("ward")->currentFrame() == 1) {
    metChild();
    tappable("hitWard", false);
    toFrame("ward", 2);
    playEffects("dOpen");
    loopCnt = 0;
    to("baby4", "lookPigi");
  } else if (name == "baby4" && key == "hideMe" && can) {
    carryChild("baby4", "hitNet", 7, 2);
  } else if (name == "hitPigi" && key == "openBox" && can) {
    metChild();
    tappable("hitPigi", false);
    to("baby5", "moneyDropAnim");
  } else if (name == "dad" && nextAction1 == "wannaSit" && dadCanAct() && clip("dad1") &&
             clip("dad1")->currentLabel() == "blank") {
    pickCharacter("dad", "Ddad", true);
    currentDad = nullptr;
    tappable("hitSofa", true);
    hand(9);
  } else if (name == "hitPigi1" && key == "openNet" && can) {
    metChild();
    moveTo("hitPigi1", -500, find("hitPigi1")->y());
    show("money", false);
    show("pigi1", false);
    to("baby5", "openAnim");
  } else if (name == "hitNet1" && key == "wannaSit" && can) {
    tappable("hitNet1", false);
    moveTo("hitSofa", 346.05, 201.55);
    carryChild("baby5", "hitSofa", 10, 1);
  } else if (name == "hintArrow" && key == "goShop" && clip("hintArrow") &&
             clip("hintArrow")->currentLabel() == "end") {
    updateScoreBar();
    hand(1);
    flag = false;
    idleChild();
    playEffects("click");
    currentBaby = nullptr;
    currentDad = nullptr;
    canPick = false;
    nextAction.clear();
    clip("hintArrow")->gotoAndPlay("fr_go");
  } else {
    return false;
  }
  return true;
}

bool Step1_Posyla::mallTap(const std::string& name) {
  if (name == "hitRack" && nextAction1 == "seeDress" && dadCanAct()) {
    metDad();
    tappable("hitRack", false);
    to("dad", "blank");
    toFrame("dressRack", 2);
    dropFlag = true;
    tappable("hitTrolly", true);
    decideRandom();
  } else if (name == "hitGrannyDress" && nextAction1 == "putDress" && dadCanAct()) {
    tappable("hitGrannyDress", false);
    waitingTime1 = 0;
    carryWithoutHome("DgDress1");
    tappable("hitTrolly", true);
    hand(14);
    to("dad", "normal");
  } else if (name == "hitMomDress" && nextAction == "putDress" && childCanAct()) {
    tappable("hitMomDress", false);
    carryWithoutHome("DmDress1");
    tappable("hitTrolly", true);
    waitingTime = 0;
    hand(14);
    to("baby", "normal");
  } else {
    return false;
  }
  return true;
}

void Step1_Posyla::genericPick(const std::string& name) {
  const bool pigi1 = name == "pigi1";
  if (!among(kPickable, name) && !pigi1) return;
  if (pigi1 && !(nextAction == "fr_showPigi" && childCanAct())) return;
  const bool rack = among(kRackDresses, name);
  std::shared_ptr<engine::Sprite> home = sprite(rack ? "dressRack." + name : name);
  const bool shelf = among(kShelfItems, name);
  attachDragObject(pigi1 ? "Dpigi" : "D" + name, home, shelf);
  if (!dragObject) return;
  // The copy shows the piece that was taken.
  if (name == "trophy" || name == "chocolate" || name == "lights")
    toFrame("D" + name, std::max(shelfFrame(home->asMovieClip()) - 1, 1));
  if (nextAction == "fr_" + name && childCanAct()) hand(14);
}

// --- drops ---

void Step1_Posyla::dropTests() {
  if (carrying("DgDress1") && !targetObject && nextAction1 == "putDress" && dadCanAct() &&
      pointerIn("hitTrolly")) {
    metDad();
    tappable("hitTrolly", false);
    show("trolly.SgDress1");
    to("dad", "lookKids");
    to("baby", "normal");
    nextAction1 = "wantGray";
  }
  if (carrying("DmDress1") && !targetObject && nextAction == "putDress" && childCanAct() &&
      pointerIn("hitTrolly")) {
    metChild();
    canPick = false;
    tappable("hitTrolly", false);
    show("trolly.SmDress1");
    to("dad", "give5Anim");
    to("baby", "blank");
  }
  if (dropFlag && dragObject && pointerIn("hitTrolly")) {
    const std::string item = carriedName().substr(1);
    if (nextAction == "fr_" + item && childCanAct()) {
      metChild();
      to("baby", "lookDown");
      show("trolly.S" + item);
    }
  }
  if (carrying("Dbaby") && checkBabyAct()) return;
  if (carrying("Ddad") && checkDadAct()) return;
  if (dragObject) onBabyClick();
}

void Step1_Posyla::arrive(const char* baby, double scaleX, double x, double y) {
  currentBaby = clip(baby);
  placeBubble("bubble", scaleX, x, y);
}

bool Step1_Posyla::checkBabyAct() {
  const std::string& key = nextAction;
  if (key == "wantChair" && pointerIn("hitChair")) {
    metChild();
    tappable("hitChair", false);
    to("baby1", "chairAnim");
    playEffects("chair");
    arrive("baby1", -1, 575.3, 225.6);
  } else if (key == "pickMe" && pointerIn("hitPlace1")) {
    metChild();
    tappable("hitPlace1", false);
    to("baby2", "normal");
    requestChild("scanDress");
    arrive("baby2", -1, 484.7, 131.55);
  } else if (key == "pickMe1" && pointerIn("hitPlace2")) {
    metChild();
    tappable("hitPlace2", false);
    arrive("baby3", -1, 371.3, 107.8);
    to("baby3", "normal");
    tappable("baby3", true);
    requestChild("openDrawer");
  } else if (key == "pickMe2" && pointerIn("hitPlace2")) {
    metChild();
    tappable("hitPlace2", false);
    arrive("baby4", -1, 296.5, 104.8);
    loopCnt = 0;
    to("baby4", "normal");
    tappable("baby4", true);
    requestChild("openWard");
  } else if (key == "hideMe" && pointerIn("hitNet")) {
    metChild();
    tappable("hitNet", false);
    arrive("baby5", 1, 309.45, 217.8);
    to("baby5", "hideAnim");
  } else if (key == "wannaSit" && pointerIn("hitSofa")) {
    metChild();
    tappable("hitSofa", false);
    arrive("baby6", 1, 508.85, 105.45);
    loopCnt = 0;
    to("dad1", "massageAnim");
  } else {
    return false;
  }
  return true;
}

bool Step1_Posyla::checkDadAct() {
  if (nextAction1 != "wannaSit" || !pointerIn("hitSofa")) return false;
  metDad();
  tappable("hitSofa", false);
  to("dad1", "normal");
  currentDad = clip("dad1");
  placeBubble("bubble1", -1, 161.85, 148.25);
  loopCnt = 0;
  to("baby5", "thinkAnim");
  playEffects("hmm");
  return true;
}

bool Step1_Posyla::onBabyClick() {
  const std::string& key = nextAction;
  const std::string& key1 = nextAction1;
  const bool can = childCanAct();
  auto onChild = [&](const char* instance, const char* area) {
    return currentBaby && currentBaby == clip(instance) && pointerIn(area);
  };
  auto onDad = [&] { return currentDad && currentDad == clip("dad") && pointerIn("dad.hitD"); };
  if (carrying("Dpillow") && key == "wantPillow" && can && onChild("baby4", "baby4")) {
    metChild();
    loopCnt = 0;
    to("baby4", "pillowTry");
  } else if (carrying("Dpigi") && key == "wantPigi" && can && onChild("baby4", "baby4")) {
    metChild();
    loopCnt = 0;
    to("baby4", "pigiCheck");
    playEffects("coin");
  } else if (carrying("Dglass") && key == "wantGlass" && can && onChild("baby6", "baby6.hit6")) {
    metChild();
    loopCnt = 0;
    to("baby6", "blank");
    to("dad1", "glassAnim");
  } else if (carrying("Dpigi") && key == "fr_showPigi" && can && onChild("baby6", "baby6.hit6")) {
    metChild();
    loopCnt = 0;
    to("baby6", "fr_d1");
  } else if (carrying("DgDress2") && key1 == "wantDress1" && dadCanAct() && onDad()) {
    metDad();
    loopCnt = 0;
    to("dad", "showAnim");
    to("baby", "noAnim");
  } else if (carrying("DgDress1") && targetObject && key1 == "wantDress2" && dadCanAct() &&
             onDad()) {
    metDad();
    loopCnt = 0;
    to("dad", "showAnim1");
    to("baby", "thinkAnim");
  } else if (carrying("DhDress") && key1 == "wantGray" && dadCanAct() && onDad()) {
    metDad();
    loopCnt = 0;
    to("dad", "fr_d1");
  } else if (carrying("DmDress1") && targetObject && key == "wantDress" && can &&
             onChild("baby", "baby.hit")) {
    metChild();
    to("dad", "thumpUpAnim");
    to("baby", "showAnim");
  } else {
    return false;
  }
  return true;
}

// --- callbacks at home ---

void Step1_Posyla::thinkDone() {
  to("baby1", "normal");
  arr3 = {"openDoor", "pickMe1"};
  const auto index = static_cast<std::size_t>(
      std::floor(engine::Runtime::current().random().next() * static_cast<double>(arr3.size())));
  const std::string key = arr3[std::min(index, arr3.size() - 1)];
  arr3.erase(arr3.begin() + static_cast<std::ptrdiff_t>(std::min(index, arr3.size() - 1)));
  requestChild(key);
}

void Step1_Posyla::searchDone() {
  toFrame("door", 4);
  loopCnt = 0;
  to("baby2", "noAnim");
}

void Step1_Posyla::decideWhat() {
  if (!arr3.empty()) {
    to("baby2", "thinkAnim");
    return;
  }
  to("baby2", "normal");
  requestChild("pickMe2");
  waitingTime = 0;
}

void Step1_Posyla::searchShelf() {
  to("baby2", "normal");
  tappable("baby2", true);
  waitingTime = 0;
  if (!arr3.empty()) arr3.erase(arr3.begin());
  requestChild("pickMe1");
}

void Step1_Posyla::questDone() {
  to("baby3", "normal");
  toFrame("drawer", 2);
  loopCnt = 0;
  waitingTime = 0;
  requestChild("closeDrawer");
}

void Step1_Posyla::sofaTryDone() {
  to("baby4", "normal");
  requestChild("wantPillow");
  waitingTime = 0;
}

void Step1_Posyla::showPigi() {
  show("pigi");
  toFrame("ward", 5);
}

void Step1_Posyla::pillowThrown() {
  to("baby4", "normal");
  show("pillow1");
  toFrame("ward", 1);
  requestChild("wantPigi");
  waitingTime = 0;
}

void Step1_Posyla::momCame() {
  to("mom", "fr_d1");
  to("baby4", "hideAnim");
}

void Step1_Posyla::momTalkDone() {
  to("mom", "normal");
  loopCnt = 0;
  to("baby4", "fr_ok");
}

void Step1_Posyla::okDone() {
  to("baby4", "listen");
  to("mom", "goAnim");
}

void Step1_Posyla::momGone() {
  to("baby4", "ExpNormalPigi");
  requestChild("hideMe");
}

void Step1_Posyla::hideDone() {
  to("baby5", "ExpNormalPigi");
  requestChild("openBox");
}

void Step1_Posyla::countDone() {
  to("baby5", "tense5");
  playEffects("tense");
  to("dad", "comeAnim");
  waitingTime = 0;
}

void Step1_Posyla::dadCame() {
  to("dad", "normal");
  tappable("dad", true);
  idleDad();
  currentDad = clip("dad");
  requestDad("wannaSit");
}

void Step1_Posyla::gotIdea() {
  to("baby5", "normal");
  show("pigi1");
  show("money");
  if (auto* baby = clip("baby5")) {
    baby->setMouseEnabled(true);
    baby->setMouseChildren(true);
  }
  requestChild("openNet");
}

void Step1_Posyla::openDone() {
  to("baby5", "normal1");
  show("money");
  show("pigi1");
  toFrame("money", 2);
  toFrame("pigi1", 2);
  requestChild("wannaSit");
  waitingTime = 0;
}

void Step1_Posyla::massageDone() {
  to("dad1", "normal");
  to("baby6", "normal");
  requestChild("wantGlass");
}

void Step1_Posyla::glassTaken() {
  to("dad1", "drinkAnim");
  playEffects("water");
  to("baby6", "lookDad");
}

void Step1_Posyla::drinkDone() {
  show("glass");
  toFrame("glass", 2);
  if (Posyla::soundController) Posyla::soundController->stopSound(SC::SOUND_WATER);
  to("dad1", "fr_d1");
  to("baby6", "blank");
}

void Step1_Posyla::dadDone() {
  to("dad1", "lookTovi");
  to("baby6", "normal");
  if (auto* baby = clip("baby6")) {
    baby->setMouseEnabled(true);
    baby->setMouseChildren(true);
  }
  requestChild("fr_showPigi");
}

void Step1_Posyla::noDone() {
  to("baby6", "blank");
  to("dad1", "remindAnim");
  waitingTime = 0;
}

void Step1_Posyla::makeToviHappy() {
  to("dad1", "lookTovi");
  to("baby6", "fr_d2");
}

void Step1_Posyla::hurrayDone() {
  to("baby6", "normal1");
  to("dad1", "normal");
  flag = true;
  waitingTime = 0;
  if (auto* arrow = clip("hintArrow")) {
    arrow->setMouseChildren(false);
    arrow->gotoAndPlay(2);
  }
  nextAction = "goShop";
}

// --- the mall ---

void Step1_Posyla::startShopping() {
  canPick = true;
  for (const char* picture : kTrolleyPictures) show(std::string("trolly.") + picture, false);
  requestDad("seeDress");
  currentDad = clip("dad");
  idleChild();
  idleDad();
  currentBaby = clip("baby");
}

void Step1_Posyla::decideRandom() {
  to("baby", "normal");
  if (!arr2.empty()) {
    const auto index =
        std::min(static_cast<std::size_t>(std::floor(engine::Runtime::current().random().next() *
                                                     static_cast<double>(arr2.size()))),
                 arr2.size() - 1);
    const std::string key = arr2[index];
    arr2.erase(arr2.begin() + static_cast<std::ptrdiff_t>(index));
    waitingTime = 0;
    requestChild(key);
    return;
  }
  toFrame("dressRack", 1);
  if (auto* rack = clip("dressRack")) rack->setMouseChildren(true);
  dropFlag = false;
  to("dad", "normal");
  if (auto* dad = clip("dad")) {
    dad->setMouseEnabled(true);
    dad->setMouseChildren(true);
  }
  requestDad("wantDress1");
}

void Step1_Posyla::babyNoDone() {
  to("baby", "normal");
  to("dad", "dress1DisAppearAnim");
}

void Step1_Posyla::dress1Gone() {
  show("dressRack.gDress2");
  to("dad", "normal");
  requestDad("wantDress2");
}

void Step1_Posyla::toviOkDone() {
  to("baby", "normal");
  to("dad", "normal2");
  waitingTime1 = 0;
  requestDad("putDress");
}

void Step1_Posyla::dadSaeDone() {
  to("dad", "grayNormal");
  to("baby", "fr_smart");
}

void Step1_Posyla::toviGood() {
  to("baby", "lookDad");
  to("dad", "gayOkAnim");
}

void Step1_Posyla::grayGone() {
  show("hDress");
  to("dad", "normal");
  to("baby", "lookDress");
  nextAction = "wantDress";
  waitingTime = 0;
}

void Step1_Posyla::dadThumbDone() {
  to("dad", "normal");
  to("baby", "ExpNormalDress");
  requestChild("putDress");
}

void Step1_Posyla::fiveDone() {
  to("dad", "laugh");
  to("baby", "endLaugh");
  playEffects("laugh");
  playEffects("dadLaugh");
  if (auto* bar = clip("gameBar")) bar->gotoAndStop(common::levels::kBarFull);
  tappable("btnPause", false);
  isHappy = true;
}

}  // namespace posyla
