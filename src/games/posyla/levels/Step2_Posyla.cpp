#include "games/posyla/levels/Step2_Posyla.h"

#include <algorithm>
#include <array>

#include "games/common/levels/RuleTable.h"
#include "games/posyla/Posyla.h"

namespace posyla {

using machinery::Cue;
using machinery::Mood;
using SC = SoundController_Posyla;

namespace {

constexpr std::array<const char*, 9> kDropAreas = {"hitPlaceDad", "hitPanPlace", "hitPinkBowl",
                                                   "hitBasin",    "hitPlace",    "hitTeddy",
                                                   "hitRibbon",   "hitStand",    "hitBowlStart1"};
constexpr std::array<const char*, 8> kHiddenAtStart = {
    "cakePan1", "pinkMixture", "potT", "pipeBag", "cakePan2", "milkC", "bowlStart", "bowlStart1"};
constexpr std::array<std::string_view, 13> kPickable = {
    "flour",   "sugar", "milk",    "whisk", "pot",    "wcream1", "pinkMix",
    "pipeBag", "stand", "spatula", "teddy", "ribbon", "bowl"};

// The level's own cues; those every level has are the machinery's.
constexpr Cue kCues[] = {
    {"clap", SC::SOUND_CLAP},   {"dOpen", SC::SOUND_DOOROPEN}, {"dClose", SC::SOUND_DOORCLOSE},
    {"yummy", SC::SOUND_YUMMY}, {"beat", SC::SOUND_BEAT},      {"break", SC::SOUND_EGGBREAK},
    {"spray", SC::SOUND_SPRAY}, {"tap", SC::SOUND_TAP},        {"oven", SC::SOUND_OVEN},
    {"bake", SC::SOUND_BAKE},   {"milk", SC::SOUND_MILK},      {"statue", SC::SOUND_STATUE},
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
constexpr Mood kDadLadder[] = {{"normal", "tense", ""}, {"*ExpNormal", "+1", ""}};
constexpr Mood kDadJump[] = {
    {"normal", "tense", ""}, {"watch", "tense", ""}, {"*ExpNormal", "+1", ""}};

constexpr std::string_view kKeepCry[] = {"crying"};
constexpr std::string_view kKeepSob[] = {"sobbing"};
constexpr std::string_view kKeepWatch[] = {"watch"};
constexpr std::string_view kKeepTense[] = {"tense", "tensePipe"};

constexpr machinery::LevelTables kTables{
    kCues,      kChildLadder, kChildJump,
    kDadLadder, kDadJump,     {kKeepCry, kKeepSob, kKeepWatch, kKeepTense, true}};

constexpr int kHappyHold = 20;

// Whose demand a drop answers, and whether the carried copy must have a
// home to fly back to.
enum class Who { child, dad };
enum class Home { any, kept, none };
struct DropMore {
  Who who = Who::child;
  Home home = Home::any;
  // What the drop asks besides (null: nothing).
  bool (*also)(Step2_Posyla&) = nullptr;
};
using AreaDrop = common::levels::Rule<Step2_Posyla, DropMore>;

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

void stopSound(int id) {
  if (Posyla::soundController) Posyla::soundController->stopSound(id);
}

}  // namespace

Step2_Posyla::Step2_Posyla() : LevelMachinery(machinery::kLevelParams[1], kTables) {}

bool Step2_Posyla::callLevel(const std::string& method) {
  using Call = common::levels::LevelCall<Step2_Posyla>;
  static const Call kCalls[] = {
      {"startCake", &Step2_Posyla::startCake},
      {"cakeMixDone", &Step2_Posyla::cakeMixDone},
      {"sugarDone", &Step2_Posyla::sugarDone},
      {"milkDone", &Step2_Posyla::milkDone},
      {"dadComeDone", &Step2_Posyla::dadComeDone},
      {"dadComeInDone", &Step2_Posyla::dadComeInDone},
      {"toviDoNatak", &Step2_Posyla::toviDoNatak},
      {"babyAngryDone", &Step2_Posyla::babyAngryDone},
      {"stuteSayDone", &Step2_Posyla::stuteSayDone},
      {"noseCreamDone", &Step2_Posyla::noseCreamDone},
      {"creamOnLipsDone", &Step2_Posyla::creamOnLipsDone},
      {"creamLikingDone", &Step2_Posyla::creamLikingDone},
      {"tryToBraekEgg", &Step2_Posyla::tryToBraekEgg},
      {"waitSayingDone", &Step2_Posyla::waitSayingDone},
      {"dadBrokeEggDone", &Step2_Posyla::dadBrokeEggDone},
      {"eggDropBabyDone", &Step2_Posyla::eggDropBabyDone},
      {"eggDropBabyDone1", &Step2_Posyla::eggDropBabyDone1},
      {"spreyDone", &Step2_Posyla::spreyDone},
      {"pourBatterDone", &Step2_Posyla::pourBatterDone},
      {"tasteDone", &Step2_Posyla::tasteDone},
      {"spreadDone", &Step2_Posyla::spreadDone},
      {"babyTryDone", &Step2_Posyla::babyTryDone},
      {"pipeDone", &Step2_Posyla::pipeDone},
      {"ribbonDone", &Step2_Posyla::ribbonDone},
      {"shakeDone", &Step2_Posyla::shakeDone},
      {"actHint", &Step2_Posyla::actHint},
      {"actHint1", &Step2_Posyla::actHint1},
  };
  return common::levels::callByName<Step2_Posyla>(*this, kCalls, method);
}

// --- set-up ---

void Step2_Posyla::setUp() {
  for (const char* name : {"baby2", "dad"}) {
    to(name, "blank");
    tappable(name, false);
  }
  currentBaby = clip("baby");
  for (const char* area : kDropAreas) tappable(area, false);
  for (const char* name : kHiddenAtStart) show(name, false);
}

void Step2_Posyla::decideFirstAction() {
  requestChild("wantBowl");
  idleChild();
}

engine::Point Step2_Posyla::returnPoint() const {
  if (carrying("Degg") || carrying("DeggBowl"))
    if (auto* bowl = find("eggBowl")) return {bowl->x(), bowl->y()};
  if (carrying("DpipeBag")) return {158, 162};
  if (carrying("DpinkMix")) return {147, 200};
  return LevelMachinery::returnPoint();
}

bool Step2_Posyla::isShelf(const engine::Sprite& home) const {
  const std::string& name = home.name();
  return (name == "eggBowl" && !isEggClkd && !carrying("DeggBowl")) || name == "bowl" ||
         name == "wcream1";
}

void Step2_Posyla::afterFlyBack(const std::string& copy) {
  if (copy == "Dmilk") show("milkC", false);
  auto* pointing = clip("hand1");
  const bool handBack =
      copy == "Dwhisk" || copy == "Dpot" || copy == "Dwcream1" || copy == "DpotT" ||
      copy == "Dstand" || copy == "Dteddy" || copy == "Dbowl" ||
      (pointing && pointing->currentFrame() == 14) ||
      (dadCanAct() && (nextAction1 == "wantBatterPan" || nextAction1 == "basinBowl"));
  if (handBack) hand(1);
  if (copy == "Dstand") tappable("hitStand", false);
  if (copy == "Dteddy") tappable("hitTeddy", false);
  if (copy == "Dbowl") tappable("hitRibbon", false);
  if (copy == "DpinkMix") {
    hand(23);
    tappable("hitPinkBowl", true);
  }
  if (nextAction == "wantPipe" && childCanAct()) hand(23);
}

// --- helpers ---

void Step2_Posyla::hideTable() {
  show("tabelOutside", false);
  show("bowlStart", false);
}

void Step2_Posyla::showTable() {
  show("tabelOutside");
  show("bowlStart");
}

void Step2_Posyla::nextFrame(const char* path) {
  if (auto* c = clip(path)) c->gotoAndStop(c->currentFrame() + 1);
}

void Step2_Posyla::dadTappable(bool on) {
  if (auto* dad = clip("dad")) {
    dad->setMouseEnabled(on);
    dad->setMouseChildren(on);
  }
}

void Step2_Posyla::dadBeside(bool inFront) {
  auto* dad = find("dad");
  auto* baby = find("baby");
  if (!dad || !baby || dad->parent() != this || baby->parent() != this) return;
  const int babyAt = getChildIndex(baby);
  const int dadAt = getChildIndex(dad);
  int to =
      inFront ? (dadAt < babyAt ? babyAt : babyAt + 1) : (dadAt > babyAt ? babyAt : babyAt - 1);
  to = std::clamp(to, 0, numChildren() - 1);
  setChildIndex(dad, to);
}

// --- bubbles ---

void Step2_Posyla::actProp(const std::string& copy) {
  const bool can = childCanAct();
  const bool can1 = dadCanAct();
  const std::string& key = nextAction;
  const std::string& key1 = nextAction1;
  if (copy == "Dwhisk" && key == "wantWhisk" && can) {
    hand(5);
  } else if (copy == "Dpot" && key1 == "wantBakingPan" && can1) {
    hand(10);
  } else if (copy == "Dwcream1" && key == "wantCakeSpray" && can) {
    hand(11);
  } else if (copy == "DpotT" && key == "wantMixPan" && can) {
    hand(13);
  } else if (key1 == "basinBowl" && can1 &&
             (copy == "DbowlStart" || copy == "Dsugar" || copy == "DeggBowl")) {
    hand(14);
  } else if (copy == "DpinkMix" && key == "wantStwberryBowl" && can) {
    hand(15);
    tappable("hitPinkBowl", true);
  } else if (copy == "Dstand" && key == "wantStand" && can) {
    hand(19);
    tappable("hitStand", true);
  } else if (copy == "Dteddy" && key == "wantTeddy" && can) {
    hand(20);
    tappable("hitTeddy", true);
  } else if (copy == "Dbowl" && key == "wantBowl" && can) {
    hand(22);
    tappable("hitRibbon", true);
  }
}

void Step2_Posyla::armChild(const std::string& key) {
  const std::string copy = carriedName();
  if (key == "wantWhisk" && copy == "Dwhisk") {
    hand(5);
  } else if (key == "wantCakeSpray" && copy == "Dwcream1") {
    hand(11);
  } else if (key == "wantStwberryBowl") {
    hand(copy == "DpinkMix" ? 15 : 23);
  } else if (key == "wantStand" && copy == "Dstand") {
    hand(19);
    tappable("hitStand", true);
  } else if (key == "wantTeddy" && copy == "Dteddy") {
    hand(20);
    tappable("hitTeddy", true);
  } else if (key == "wantBowl" && copy == "Dbowl") {
    hand(22);
    tappable("hitRibbon", true);
  } else if (key == "braekEgg") {
    hand(9);
  } else if (key == "openTap") {
    hand(17);
  } else if (key == "wantPipe" && copy != "DpipeBag") {
    hand(23);
  } else if (key == "wantFinalCake") {
    tappable("hitTeddy", true);
  }
}

void Step2_Posyla::armDad(const std::string& key) {
  if (key == "wantTovi") {
    hand(6);
  } else if (key == "wantTovi1") {
    hand(8);
  } else if (key == "wantBakingPan" && carrying("Dpot")) {
    hand(10);
    tappable("hitPanPlace", true);
  } else if (key == "wantPipe") {
    hand(21);
  }
}

// --- taps ---

void Step2_Posyla::pick(const std::string& name) {
  if (name == "door1" || name == "door2" || name == "door3") {
    auto* door = clip(name);
    if (!door) return;
    if (door->currentFrame() == 1) {
      door->gotoAndStop(2);
      playEffects("dOpen");
      if (name == "door2") toFrame("door1", 1);
    } else {
      door->gotoAndStop(1);
      playEffects("dClose");
    }
    return;
  }
  if (name == "fridgeDoor") {
    if ((nextAction == "wantStwberryBowl" || nextAction == "wantPipe") && childCanAct())
      toFrame("fridgeDoor", 2);
    return;
  }
  if (scriptTap(name)) return;
  genericPick(name);
}

void Step2_Posyla::genericPick(const std::string& name) {
  if (name == "eggBowl") {
    std::shared_ptr<engine::Sprite> bowl = sprite("eggBowl");
    if (!isEggClkd) {
      attachDragObject("Degg", bowl, true);
      return;
    }
    if (dragObject || !bowl) return;
    bowl->setVisible(false);
    carry(sprite("DeggBowl"), bowl);
    show("bigHand", false);
    if (nextAction1 == "basinBowl" && dadCanAct()) hand(14);
    return;
  }
  if (!among(kPickable, name)) return;
  const bool inFridge = name == "pinkMix" || name == "pipeBag";
  std::shared_ptr<engine::Sprite> home = sprite(inFridge ? "fridgeDoor." + name : name);
  attachDragObject("D" + name, home, name == "bowl" || name == "wcream1");
  if (!dragObject) return;
  if (name == "pipeBag" && nextAction == "wantPipe") hand(1);
  if (name == "milk") show("milkC");
  if (name == "sugar" && clip("sugar") && clip("sugar")->currentFrame() == 2) toFrame("Dsugar", 2);
  actProp("D" + name);
}

bool Step2_Posyla::scriptTap(const std::string& name) {
  const std::string& key = nextAction;
  const std::string& key1 = nextAction1;
  const bool can = childCanAct();
  const bool can1 = dadCanAct();
  if (name == "hitDad" && key1 == "wantTovi" && can1) {
    pickCharacter("dad", "Ddad", true);
    currentDad = nullptr;
    tappable("hitPlaceDad", true);
    hand(7);
  } else if (name == "hitDad" && key1 == "wantTovi1" && can1) {
    metDad();
    to("dad", "statueAct");
  } else if (name == "bowlStart" && (key1 == "wantCakeMixB" || key1 == "wantCakeMixB1") && can1) {
    metDad();
    hideTable();
    to("baby", "blank");
    to("dad", key1 == "wantCakeMixB" ? "creamonFace" : "creamOnLips");
  } else if (name == "bowlStart" && key1 == "wantEggBowl" && can1) {
    show("bowlStart", false);
    carryWithoutHome("Dbowl", 2);
    tappable("hitBowlStart1", true);
    hand(19);
  } else if (name == "bowlStart1" && key == "wantEggBowl" && can) {
    show("bowlStart1", false);
    carryWithoutHome("Dbowl", 3);
    tappable("hitRibbon", true);
    hand(22);
  } else if (name == "bowlStart" && key == "braekEgg" && can) {
    metChild();
    hideTable();
    to("baby", "eggBrokeB");
  } else if (name == "bowlStart" && key1 == "wantBatterPan" && can1) {
    hand(12);
    to("dad", "ExpNormalF");
    attachDragObject("DbowlStart", sprite("bowlStart"), false);
  } else if (name == "bowlStart" && key1 == "basinBowl" && can1) {
    attachDragObject("DbowlStart", sprite("bowlStart"), false);
    toFrame("DbowlStart", 3);
    hand(14);
  } else if (name == "hitOven" && key == "wantOvenOpen" && can) {
    metChild();
    toFrame("oven", 2);
    playEffects("oven");
    to("baby", "normal");
    requestChild("wantMixPan");
  } else if (name == "potT" && key == "wantMixPan" && can) {
    attachDragObject("DpotT", sprite("potT"), false);
    hand(13);
  } else if (name == "hitOvenOn" && key == "startButton" && can) {
    metChild();
    nextFrame("oven");
    playEffects("bake");
    to("baby", "normal");
    idleDad();
    if (auto* b = find("bubble1")) b->setScaleY(1);
    moveTo("bubble1", 521.9, 192.1);
    requestDad("basinBowl");
  } else if (name == "tap" && key == "openTap" && can && clip("tap")->currentFrame() == 1) {
    metChild();
    loopCnt = 0;
    toFrame("tap", 2);
    to("baby2", "washAnim");
    playEffects("tap");
    toFrame("oven", 6);
    requestDad("offOven");
  } else if (name == "hitOvenOff" && key1 == "offOven" && can1) {
    metDad();
    stopSound(SC::SOUND_BAKE);
    to("dad", "ExpNormalF");
    nextFrame("oven");
    requestDad("removeCake");
  } else if (name == "hitOven" && key1 == "removeCake" && can1) {
    metDad();
    nextFrame("oven");
    playEffects("oven");
    to("dad", "ExpNormalF");
    requestDad("takeCakeOut");
  } else if (name == "hitOven" && key1 == "takeCakeOut" && can1) {
    toFrame("oven", 2);
    updateScoreBar();
    moveTo("hitPanPlace", 523.55, 467.55);
    tappable("hitPanPlace", true);
    hand(12);
    carryWithoutHome("DpotT", 2);
  } else if (name == "baby" && key == "wannaTaste" && can) {
    metChild();
    show("tabelOutside", false);
    show("pinkMixture", false);
    to("baby", "tasteAnim");
  } else if (name == "baby" && key == "wannaWash" && can) {
    pickCharacter("baby", "Dbaby", false);
    currentBaby = nullptr;
    tappable("hitBasin", true);
    hand(16);
  } else if (name == "baby2" && key == "dropMe" && can) {
    pickCharacter("baby2", "Dbaby", false);
    currentBaby = nullptr;
    tappable("hitPlace", true);
    hand(18);
  } else if (name == "potT" && key == "wantCake" && can &&
             clip("potT")->currentLabel() == "fr_ready") {
    toFrame("potT", 1);
    carryWithoutHome("Dcake");
    tappable("hitStand", true);
    hand(19);
  } else if (name == "baby" && key1 == "wantPipe" && can1) {
    to("baby", "tense");
    idleChild();
    carryWithoutHome("DpipeBag");
    hand(1);
  } else if (name == "hitTeddy" && key == "wantFinalCake" && can) {
    show("cakePan1", false);
    moveTo("hitTeddy", -500, find("hitTeddy")->y());
    carryWithoutHome("Dstand", 2);
    tappable("hitRibbon", true);
    hand(9);
  } else {
    return false;
  }
  return true;
}

// --- drops ---

void Step2_Posyla::dropTests() {
  if (areaDrops()) return;
  if (carrying("Dbaby") && checkBabyAct()) return;
  if (carrying("Ddad") && checkDadAct()) return;
  if (dragObject) onBabyClick();
}

bool Step2_Posyla::areaDrops() {
  // The copies the dad takes to the basin, one after another.
  static constexpr auto basin = [](Step2_Posyla& l) {
    l.removeDragObject();
    l.hand(1);
    l.updateScoreBar();
    l.nextFrame("basinArea");
    l.waitingTime1 = 0;
    l.to("dad", "ExpNormalF");
    if (l.clip("basinArea") && l.clip("basinArea")->currentFrame() >= 4) {
      common::levels::closeBubble(l.clip("bubble1"));
      l.idleChild();
      l.idleDad();
      l.to("baby", "normal");
      l.dadTappable(false);
      l.requestChild("wantStwberryBowl");
    }
  };
  // clang-format off
  static constexpr AreaDrop kDrops[] = {
      {"Dbowl", "", "wantBowl", "hitRibbon", [](Step2_Posyla& l) {
         l.metChild();
         l.tappable("hitRibbon", false);
         l.show("bowlStart");
         l.toFrame("door3", 1);
         l.tappable("door3", false);
         l.playEffects("dClose");
         l.to("baby", "fr_d11");
       }, {.home = Home::kept}},
      {"Dbowl", "", "wantEggBowl", "hitBowlStart1", [](Step2_Posyla& l) {
         l.toFrame("Dbowl", 1);
         l.metDad();
         l.tappable("hitBowlStart1", false);
         l.to("dad", "ExpNormalF");
         l.moveTo("hitBowlStart1", -500, l.find("hitBowlStart1")->y());
         l.show("bowlStart1");
         l.requestDad("wantEggD");
       }, {.who = Who::dad, .home = Home::none}},
      {"Dbowl", "", "wantEggBowl", "hitRibbon", [](Step2_Posyla& l) {
         l.toFrame("Dbowl", 1);
         l.metChild();
         l.tappable("hitRibbon", false);
         l.to("dad", "ExpNormalF");
         l.to("baby", "ExpNormalEgg");
         l.show("bowlStart");
         l.toFrame("bowlStart", 5);
         l.requestChild("braekEgg");
       }, {.home = Home::none}},
      {"Dpot", "", "wantBakingPan", "hitPanPlace", [](Step2_Posyla& l) {
         l.metDad();
         l.tappable("hitPanPlace", false);
         l.show("bowlStart");
         l.toFrame("bowlStart", 8);
         l.show("tabelOutside");
         l.show("potT");
         l.show("whisk");
         stopSound(SC::SOUND_BEAT);
         l.to("dad", "ExpNormalF");
         l.to("baby", "normal");
         if (auto* b = l.find("bubble1")) b->setScaleY(1);
         l.placeBubble("bubble1", 1, 521.9, 192.1);
         l.idleChild();
         l.requestChild("wantCakeSpray");
       }, {.who = Who::dad}},
      {"Dwcream1", "", "wantCakeSpray", "potT", [](Step2_Posyla& l) {
         l.metChild();
         l.to("potT", "cakeCream");
         l.to("baby", "normal");
       }},
      {"DbowlStart", "", "wantBatterPan", "potT", [](Step2_Posyla& l) {
         l.metDad();
         l.to("potT", "pourCream");
         l.to("baby", "lookPan");
         l.to("dad", "ExpNormalF");
       }, {.who = Who::dad}},
      {"DpotT", "", "wantMixPan", "oven.hitOven", [](Step2_Posyla& l) {
         l.metChild();
         l.toFrame("oven", 4);
         l.playEffects("oven");
         l.to("baby", "normal");
         l.requestChild("startButton");
       }, {.home = Home::kept}},
      {"DbowlStart", "", "basinBowl", "basinArea", basin, {.who = Who::dad}},
      {"Dsugar", "", "basinBowl", "basinArea", basin, {.who = Who::dad}},
      {"DeggBowl", "", "basinBowl", "basinArea", basin, {.who = Who::dad}},
      {"DpinkMix", "", "wantStwberryBowl", "hitPinkBowl", [](Step2_Posyla& l) {
         l.metChild();
         l.show("pinkMixture");
         l.toFrame("fridgeDoor", 1);
         l.dadTappable(true);
         l.to("baby", "normal");
         l.requestChild("wannaTaste");
       }},
      {"DpotT", "", "takeCakeOut", "hitPanPlace", [](Step2_Posyla& l) {
         l.metDad();
         l.tappable("hitPanPlace", false);
         l.show("potT");
         l.to("potT", "fr_ready");
         l.toFrame("oven", 1);
         l.to("dad", "ExpNormalF");
         l.washDone();
       }, {.who = Who::dad, .home = Home::none,
           .also = [](Step2_Posyla& l) { return l.clip("DpotT")->currentFrame() == 2; }}},
      {"Dstand", "", "wantStand", "hitStand", [](Step2_Posyla& l) {
         l.metChild();
         l.show("cakePan1");
         l.toFrame("cakePan1", 1);
         l.to("baby", "normal");
         l.tappable("potT", true);
         l.requestChild("wantCake");
       }, {.home = Home::kept}},
      {"Dcake", "", "wantCake", "hitStand", [](Step2_Posyla& l) {
         l.metChild();
         l.tappable("hitStand", false);
         l.nextFrame("cakePan1");
         l.to("baby", "normal");
         l.dadTappable(true);
         l.currentDad = l.clip("dad");
         l.requestDad("wantSpatula");
       }},
      {"Dteddy", "", "wantTeddy", "hitTeddy", [](Step2_Posyla& l) {
         l.metChild();
         l.nextFrame("cakePan1");
         l.to("baby", "laugh");
         l.playEffects("laugh");
         l.to("potT", "fr_disAppear");
         l.isHappy = true;
       }},
      {"Dstand", "", "wantFinalCake", "hitRibbon", [](Step2_Posyla& l) {
         l.metChild();
         l.to("baby", "normal");
         l.show("cakePan2");
         l.requestChild("wantRibbon");
       }, {.home = Home::none}},
  };
  // clang-format on
  const bool homeless = !targetObject;
  return common::levels::applyFirst(*this, kDrops, [&](const AreaDrop& drop) {
    const bool dad = drop.more.who == Who::dad;
    if (!carrying(drop.copy)) return false;
    if (drop.more.home != Home::any && homeless != (drop.more.home == Home::none)) return false;
    if ((dad ? nextAction1 : nextAction) != drop.demand) return false;
    if (!(dad ? dadCanAct() : childCanAct())) return false;
    if (!pointerIn(drop.hit)) return false;
    return !drop.more.also || drop.more.also(*this);
  });
}

bool Step2_Posyla::checkBabyAct() {
  if (nextAction == "wannaWash" && pointerIn("hitBasin")) {
    metChild();
    tappable("hitBasin", false);
    to("baby2", "normal");
    currentBaby = clip("baby2");
    placeBubble("bubble", -1, 333.2, 260.5);
    requestChild("openTap");
  } else if (nextAction == "dropMe" && pointerIn("hitPlace")) {
    metChild();
    tappable("hitPlace", false);
    to("baby", "normal");
    currentBaby = clip("baby");
    placeBubble("bubble", 1, 682.1, 271.4);
    requestChild("wantStand");
  } else {
    return false;
  }
  return true;
}

bool Step2_Posyla::checkDadAct() {
  if (nextAction1 != "wantTovi" || !pointerIn("hitPlaceDad")) return false;
  removeDragObject();
  tappable("hitPlaceDad", false);
  hand(1);
  updateScoreBar();
  to("dad", "fr_start");
  return true;
}

bool Step2_Posyla::onBabyClick() {
  const std::string& key = nextAction;
  const std::string& key1 = nextAction1;
  const bool can = childCanAct();
  const bool can1 = dadCanAct();
  const bool onChild = pointerIn("baby");
  if (carrying("Dflour") && key == "wantCakeMix" && can && onChild) {
    metChild();
    hideTable();
    to("baby", "cakeMixAnim");
  } else if (carrying("Dsugar") && key == "wantSugar" && can && onChild &&
             clip("Dsugar")->currentFrame() == 1) {
    metChild();
    toFrame("Dsugar", 2);
    hideTable();
    to("baby", "sugarAnim");
  } else if (carrying("Dmilk") && key == "wantMilk" && can && onChild) {
    metChild();
    hideTable();
    to("baby", "milkAnim");
  } else if (carrying("Dwhisk") && (key == "wantWhisk" || key == "wantWhiskD") && can && onChild) {
    metChild();
    hideTable();
    placeBubble("bubble", 1, 682.1, 271.4);
    playEffects("beat");
    if (key == "wantWhisk") {
      to("baby", "withWhisk");
    } else {
      to("baby", "whishkMicing");
      if (auto* b = find("bubble1")) b->setScaleY(-1);
      placeBubble("bubble1", -1, 19.65, 117.45);
      idleDad();
      requestDad("wantBakingPan");
    }
  } else if (carrying("Degg") && (key == "wantEgg" || key == "wantEgg1") && can && onChild) {
    metChild();
    if (key == "wantEgg") {
      to("baby", "tryEggBreak");
    } else {
      hideTable();
      isEggClkd = true;
      to("baby", "dropEggAnim1");
    }
  } else if (carrying("Degg") && key1 == "wantEggD" && can1 && pointerIn("dad.hitDad")) {
    metDad();
    show("tabelOutside", false);
    show("bowlStart1", false);
    to("baby", "lookDadEgg");
    dadBeside(true);
    to("dad", "eggBroke");
  } else if (carrying("Dspatula") && key1 == "wantSpatula" && can1 && pointerIn("dad")) {
    metDad();
    show("cakePan1", false);
    show("tabelOutside", false);
    show("pinkMixture", false);
    dadBeside(true);
    to("dad", "glazeAnim");
  } else if (carrying("DpipeBag") && targetObject && key == "wantPipe" && can && onChild) {
    metChild();
    toFrame("fridgeDoor", 1);
    dadTappable(true);
    to("baby", "pipeAnim");
  } else if (carrying("DpipeBag") && !targetObject && key1 == "wantPipe" && can1 &&
             pointerIn("dad")) {
    metDad();
    show("tabelOutside", false);
    show("cakePan1", false);
    dadBeside(true);
    to("dad", "pipeAnim");
  } else if (carrying("Dribbon") && key == "wantRibbon" && can && onChild) {
    metChild();
    canPick = false;
    for (const char* door : {"door1", "door2", "door3"}) toFrame(door, 1);
    show("cakePan2", false);
    show("tabelOutside", false);
    to("baby", "ribbonAnim");
  } else {
    return false;
  }
  return true;
}

// --- the happy phases ---

void Step2_Posyla::happyStep() {
  if (!isHappy) return;
  ++happyCnt;
  if (happyCnt < kHappyHold) return;
  auto* baby = clip("baby");
  const std::string label = baby ? baby->currentLabel() : std::string();
  const bool phase = label == "clapping" || label == "laugh" || label == "clap1" ||
                     label == "clap2" || label == "endLaugh";
  if (!phase) return;
  if (label == "endLaugh") {
    finalLaugh();
    return;
  }
  isHappy = false;
  happyCnt = 0;
  if (label == "clapping") {
    stopSound(SC::SOUND_CLAP);
    to("baby", "normal");
    idleChild();
    moveTo("bubble", 579.55, 195.7);
    requestChild("wantWhiskD");
  } else if (label == "laugh") {
    playEffects("stopLaugh");
    to("baby", "normal");
    idleChild();
    dadTappable(false);
    show("fridgeDoor.pinkMix");
    requestChild("wantPipe");
  } else if (label == "clap1") {
    stopSound(SC::SOUND_CLAP);
    to("baby", "normal");
    idleChild();
    to("dad", "ExpNormalF");
    requestChild("wantFinalCake");
  } else {
    stopSound(SC::SOUND_CLAP);
    to("baby", "blank");
    idleChild();
    show("tabelOutside", false);
    to("dad", "shakeAnim");
    idleDad();
  }
}

// --- callbacks ---

void Step2_Posyla::startCake() {
  to("baby", "normal");
  requestChild("wantCakeMix");
}

void Step2_Posyla::mixDone(const char* shown) {
  to("baby", "normal");
  idleChild();
  showTable();
  nextFrame("bowlStart");
  if (shown) show(shown);
}

void Step2_Posyla::cakeMixDone() {
  mixDone("flour");
  requestChild("wantSugar");
}

void Step2_Posyla::sugarDone() {
  mixDone("sugar");
  toFrame("sugar", 2);
  requestChild("wantMilk");
}

void Step2_Posyla::milkDone() {
  mixDone("milk");
  show("milkC", false);
  moveTo("bubble", 579.55, 195.7);
  requestChild("wantWhisk");
}

void Step2_Posyla::dadComeDone() {
  dadTappable(true);
  currentDad = clip("dad");
  to("dad", "dadCome");
}

void Step2_Posyla::dadComeInDone() {
  to("dad", "lookBack");
  idleDad();
  nextAction1 = "wantTovi";
}

void Step2_Posyla::toviDoNatak() {
  showTable();
  show("whisk");
  stopSound(SC::SOUND_BEAT);
  to("dad", "lookTovi");
  to("baby", "talkDad");
  idleChild();
}

void Step2_Posyla::babyAngryDone() {
  to("baby", "holdHandNormal");
  idleDad();
  requestDad("wantTovi1");
}

void Step2_Posyla::stuteSayDone() {
  to("dad", "ExpNormalF");
  idleDad();
  requestDad("wantCakeMixB");
}

void Step2_Posyla::noseCreamDone() {
  show("bowlStart");
  show("tabelOutside");
  to("baby", "holdHandNose");
  to("dad", "ExpNormalF");
  idleDad();
  requestDad("wantCakeMixB1");
}

void Step2_Posyla::creamOnLipsDone() {
  show("bowlStart");
  show("tabelOutside");
  to("baby", "lickingAnim");
  to("dad", "ExpNormalF");
}

void Step2_Posyla::creamLikingDone() {
  to("baby", "normal");
  idleChild();
  requestChild("wantEgg");
}

void Step2_Posyla::tryToBraekEgg() {
  to("baby", "lookDadEgg");
  to("dad", "waitSaying");
}

void Step2_Posyla::waitSayingDone() {
  to("baby", "ExpNormalEgg");
  to("dad", "ExpNormalF");
  idleDad();
  requestDad("wantEggBowl");
}

void Step2_Posyla::dadBrokeEggDone() {
  show("bowlStart1");
  toFrame("bowlStart1", 2);
  if (auto* bowl = clip("bowlStart1")) bowl->setMouseChildren(false);
  show("tabelOutside");
  to("dad", "ExpNormalF");
  to("baby", "ExpNormalEgg");
  dadBeside(false);
  idleChild();
  requestChild("wantEggBowl");
}

void Step2_Posyla::eggDropBabyDone() {
  show("bowlStart");
  toFrame("bowlStart", 6);
  show("tabelOutside");
  to("baby", "normal");
  requestChild("wantEgg1");
}

void Step2_Posyla::eggDropBabyDone1() {
  show("bowlStart");
  toFrame("bowlStart", 7);
  show("tabelOutside");
  to("dad", "ExpNormalF");
  to("baby", "clapping");
  playEffects("clap");
  toFrame("milk", 2);
  toFrame("flour", 2);
  isHappy = true;
}

void Step2_Posyla::spreyDone() {
  toFrame("wcream1", 1);
  show("wcream1");
  idleDad();
  requestDad("wantBatterPan");
}

void Step2_Posyla::pourBatterDone() {
  to("potT", "last");
  show("bowlStart");
  toFrame("bowlStart", 1);
  to("baby", "normal");
  idleChild();
  requestChild("wantOvenOpen");
}

void Step2_Posyla::tasteDone() {
  to("baby", "normal");
  show("tabelOutside");
  show("pinkMixture");
  requestChild("wannaWash");
}

void Step2_Posyla::washDone() {
  stopSound(SC::SOUND_TAP);
  to("baby2", "normal");
  toFrame("tap", 1);
  idleChild();
  tappable("baby2", true);
  requestChild("dropMe");
}

void Step2_Posyla::spreadDone() {
  dadBeside(false);
  to("dad", "ExpNormalF");
  show("tabelOutside");
  show("cakePan1");
  toFrame("cakePan1", 3);
  show("pinkMixture");
  to("pinkMixture", "fr_disAppear");
  show("spatula");
  requestChild("wantTeddy");
}

void Step2_Posyla::babyTryDone() {
  to("baby", "tensePipe");
  playEffects("tense");
  to("dad", "ExpNormalF");
  requestDad("wantPipe");
}

void Step2_Posyla::pipeDone() {
  dadBeside(false);
  show("tabelOutside");
  to("dad", "laugh");
  to("baby", "clap1");
  playEffects("clap");
  playEffects("dadLaugh");
  show("cakePan1");
  nextFrame("cakePan1");
  isHappy = true;
}

void Step2_Posyla::ribbonDone() {
  to("baby", "clap2");
  playEffects("clap");
  idleChild();
  show("tabelOutside");
  show("cakePan2");
  toFrame("cakePan2", 2);
  isHappy = true;
}

void Step2_Posyla::shakeDone() {
  show("tabelOutside");
  to("baby", "endLaugh");
  playEffects("laugh");
  to("dad", "laugh");
  playEffects("dadLaugh");
  if (auto* bar = clip("gameBar")) bar->gotoAndStop(common::levels::kBarFull);
  isHappy = true;
}

}  // namespace posyla
