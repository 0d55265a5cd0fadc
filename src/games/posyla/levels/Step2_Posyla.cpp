/*
 * Runs level 2, in which the child and her dad bake and decorate a cake, as a chain of demands
 * held in m.nextAction for the child and m.nextAction1 for the dad. A tap goes through pick, which
 * tries the scripted taps first and then the plain props. A carried copy that is let go goes
 * through dropTests, where the demand, the copy in hand and the pointer must agree. A match starts
 * a clip or raises the next demand directly. Callbacks reached by name through callLevel put the
 * scene back and raise further demands, while happyStep times the clapping and laughing pauses
 * between stages.
 */
#include "games/posyla/levels/Step2_Posyla.h"

#include <algorithm>
#include <array>

#include "games/common/levels/RuleTable.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/levels/machinery/OneOutfitMoods.h"

namespace posyla {

using machinery::Cue;
using machinery::Mood;
using SC = SoundController_Posyla;

namespace {

// Off at the start, these areas are switched on one by one when a demand or a carried copy needs
// them, and most handlers switch theirs off again. An area left on could take taps meant for what
// lies under it.
constexpr std::array<const char*, 9> kDropAreas = {"hitPlaceDad", "hitPanPlace", "hitPinkBowl",
                                                   "hitBasin",    "hitPlace",    "hitTeddy",
                                                   "hitRibbon",   "hitStand",    "hitBowlStart1"};
// Each stage brings its own clips into view: bowlStart appears when the first bowl is dropped,
// potT when the baking pan is, and cakePan1 with the cake stand.
constexpr std::array<const char*, 8> kHiddenAtStart = {
    "cakePan1", "pinkMixture", "potT", "pipeBag", "cakePan2", "milkC", "bowlStart", "bowlStart1"};
// genericPick builds the copy's name by putting D in front of these, so flour needs a clip called
// Dflour. The eggBowl is absent because genericPick deals with it before it looks here.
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

// This ladder and the jump table below differ only in the watch row, so a change to a shared row
// belongs in both.
constexpr Mood kDadLadder[] = {{"normal", "tense", ""}, {"*ExpNormal", "+1", ""}};
constexpr Mood kDadJump[] = {
    {"normal", "tense", ""}, {"watch", "tense", ""}, {"*ExpNormal", "+1", ""}};

constexpr std::string_view kKeepTense[] = {"tense", "tensePipe"};

constexpr machinery::LevelTables kTables =
    machinery::oneOutfitTables(kCues, kDadLadder, kDadJump, kKeepTense, true, {});

// Counted in calls of happyStep, not in seconds. With happyCnt starting at 0, calls 1 to 19 only
// wait and the 20th may end the phase.
constexpr int kHappyHold = 20;

// Whose demand a drop answers, and whether the carried copy must have a
// home to fly back to.
enum class Who { child, dad };
// The same copy can serve several demands. Dbowl has a home when it comes off the shelf, but none
// when the dad's or the child's egg bowl is lifted with carryWithoutHome, and this value keeps
// those rows apart.
enum class Home { any, kept, none };
// The defaults describe the commonest row: the child's demand, any home, no further test. A row
// for the dad must say so, or its demand is compared with the child's.
struct DropMore {
  Who who = Who::child;
  Home home = Home::any;
  // What the drop asks besides (null: nothing).
  bool (*also)(Step2_Posyla&) = nullptr;
};
using AreaDrop = common::levels::Rule<Step2_Posyla, DropMore>;

// The controller is reached through a pointer that may be null, in which case there is nothing to
// stop.
void stopSound(int id) {
  if (Posyla::soundController) Posyla::soundController->stopSound(id);
}

}  // namespace

// The index counts from 0, so entry 1 is the second level's parameters.
Step2_Posyla::Step2_Posyla() : LevelHost(machinery::kLevelParams[1], kTables) {}

// The names are matched as text, so odd spellings such as tryToBraekEgg and spreyDone must stay
// exactly as the callers send them. washDone is not listed because the level calls it itself when
// the baked cake is put down.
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
  // The child has two clips, baby at the table and baby2 at the basin, and one of them is blank
  // while the other is in use. The dad also starts blank and untappable, and dadComeDone makes him
  // tappable.
  for (const char* name : {"baby2", "dad"}) {
    m.to(name, "blank");
    m.tappable(name, false);
  }
  m.currentBaby = m.clip("baby");
  for (const char* area : kDropAreas) m.tappable(area, false);
  for (const char* name : kHiddenAtStart) m.show(name, false);
}

// Only the first demand is raised here. Each later one comes from the handler or callback that
// finishes the step before it: dropping the bowl answers wantBowl, and startCake then raises
// wantCakeMix.
void Step2_Posyla::decideFirstAction() {
  m.requestChild("wantBowl");
  m.idleChild();
}

// Gives a flying copy its target where the copy's own name does not lead to it. An egg returns to
// eggBowl, since no clip is called egg. The pipe bag and the pink mix live inside fridgeDoor, so
// they get fixed points instead of their own coordinates. Every other copy gets no point from
// here.
std::optional<engine::Point> Step2_Posyla::returnPoint() const {
  if (m.carrying("Degg") || m.carrying("DeggBowl"))
    if (auto* bowl = m.find("eggBowl")) return engine::Point{bowl->x(), bowl->y()};
  if (m.carrying("DpipeBag")) return engine::Point{158, 162};
  if (m.carrying("DpinkMix")) return engine::Point{147, 200};
  return std::nullopt;
}

// The eggBowl counts as a shelf only while single eggs are taken from it. Once isEggClkd is set
// the bowl itself is carried, so it becomes an ordinary home. These names match the cases where
// genericPick passes true to attachDragObject, and the two places should change together.
bool Step2_Posyla::isShelf(const engine::Sprite& home) const {
  const std::string& name = home.name();
  return (name == "eggBowl" && !isEggClkd && !m.carrying("DeggBowl")) || name == "bowl" ||
         name == "wcream1";
}

// Undoes what picking the copy up had switched on. The milkC shown by genericPick is hidden, and
// the areas armed by actProp or armChild for the stand, teddy and bowl are turned off. The pink
// mix is the exception: its area stays on and the hand points again, because the demand is still
// open.
void Step2_Posyla::afterFlyBack(const std::string& copy) {
  if (copy == "Dmilk") m.show("milkC", false);
  auto* pointing = m.clip("hand1");
  const bool handBack =
      copy == "Dwhisk" || copy == "Dpot" || copy == "Dwcream1" || copy == "DpotT" ||
      copy == "Dstand" || copy == "Dteddy" || copy == "Dbowl" ||
      (pointing && pointing->currentFrame() == 14) ||
      (m.dadCanAct() && (m.nextAction1 == "wantBatterPan" || m.nextAction1 == "basinBowl"));
  if (handBack) m.hand(1);
  if (copy == "Dstand") m.tappable("hitStand", false);
  if (copy == "Dteddy") m.tappable("hitTeddy", false);
  if (copy == "Dbowl") m.tappable("hitRibbon", false);
  if (copy == "DpinkMix") {
    m.hand(23);
    m.tappable("hitPinkBowl", true);
  }
  // Comes last on purpose: a copy that flew back may just have reset the hand to 1, and an open
  // wantPipe must win over that.
  if (m.nextAction == "wantPipe" && m.childCanAct()) m.hand(23);
}

// --- helpers ---

void Step2_Posyla::hideTable() {
  m.show("tabelOutside", false);
  m.show("bowlStart", false);
}

void Step2_Posyla::showTable() {
  m.show("tabelOutside");
  m.show("bowlStart");
}

// The step is relative, so it must run exactly once per event. If bowlStart begins on frame 1, the
// flour, sugar and milk callbacks leave it on 4, and the egg bowl drop then sets 5. A repeated
// callback would shift the picture until the next fixed frame. A missing clip is ignored.
void Step2_Posyla::nextFrame(const char* path) {
  if (auto* c = m.clip(path)) c->gotoAndStop(c->currentFrame() + 1);
}

// Both flags are needed because the dad holds a child of his own, hitDad, which would still take
// taps if only the dad's own flag were cleared.
void Step2_Posyla::dadTappable(bool on) {
  if (auto* dad = m.clip("dad")) {
    dad->setMouseEnabled(on);
    dad->setMouseChildren(on);
  }
}

// Puts the dad directly above or below the child in the drawing order. Taking him out of the list
// shifts everything above him down by one, hence the two cases. With the child at 5 and the dad at
// 3, in front gives 5, since she slides to 4; behind gives 4, which pushes her back to 5. With the
// dad at 7 the results are 6 and 5.
void Step2_Posyla::dadBeside(bool inFront) {
  auto* dad = m.find("dad");
  auto* baby = m.find("baby");
  // Indices can be compared only when both clips are direct children of the level, so otherwise
  // the order is left alone.
  if (!dad || !baby || dad->parent() != this || baby->parent() != this) return;
  const int babyAt = getChildIndex(baby);
  const int dadAt = getChildIndex(dad);
  int to =
      inFront ? (dadAt < babyAt ? babyAt : babyAt + 1) : (dadAt > babyAt ? babyAt : babyAt - 1);
  // Guards the ends of the list: a dad already at 0 below a child at 1 gives 0, and no result may
  // fall outside the existing children.
  to = std::clamp(to, 0, numChildren() - 1);
  setChildIndex(dad, to);
}

// --- bubbles ---

void Step2_Posyla::actProp(const std::string& copy) {
  const bool can = m.childCanAct();
  const bool can1 = m.dadCanAct();
  const std::string& key = m.nextAction;
  const std::string& key1 = m.nextAction1;
  if (copy == "Dwhisk" && key == "wantWhisk" && can) {
    m.hand(5);
  } else if (copy == "Dpot" && key1 == "wantBakingPan" && can1) {
    m.hand(10);
  } else if (copy == "Dwcream1" && key == "wantCakeSpray" && can) {
    m.hand(11);
  } else if (copy == "DpotT" && key == "wantMixPan" && can) {
    m.hand(13);
  } else if (key1 == "basinBowl" && can1 &&
             (copy == "DbowlStart" || copy == "Dsugar" || copy == "DeggBowl")) {
    m.hand(14);
  } else if (copy == "DpinkMix" && key == "wantStwberryBowl" && can) {
    m.hand(15);
    m.tappable("hitPinkBowl", true);
  } else if (copy == "Dstand" && key == "wantStand" && can) {
    m.hand(19);
    m.tappable("hitStand", true);
  } else if (copy == "Dteddy" && key == "wantTeddy" && can) {
    m.hand(20);
    m.tappable("hitTeddy", true);
  } else if (copy == "Dbowl" && key == "wantBowl" && can) {
    m.hand(22);
    m.tappable("hitRibbon", true);
  }
}

// The child's half of the reverse order described at actProp. Most branches also check the copy in
// hand, because pointing at the drop place makes sense only once the right prop is carried.
void Step2_Posyla::armChild(const std::string& key) {
  const std::string copy = m.carriedName();
  if (key == "wantWhisk" && copy == "Dwhisk") {
    m.hand(5);
  } else if (key == "wantCakeSpray" && copy == "Dwcream1") {
    m.hand(11);
  } else if (key == "wantStwberryBowl") {
    m.hand(copy == "DpinkMix" ? 15 : 23);
  } else if (key == "wantStand" && copy == "Dstand") {
    m.hand(19);
    m.tappable("hitStand", true);
  } else if (key == "wantTeddy" && copy == "Dteddy") {
    m.hand(20);
    m.tappable("hitTeddy", true);
  } else if (key == "wantBowl" && copy == "Dbowl") {
    m.hand(22);
    m.tappable("hitRibbon", true);
  } else if (key == "braekEgg") {
    m.hand(9);
  } else if (key == "openTap") {
    m.hand(17);
  } else if (key == "wantPipe" && copy != "DpipeBag") {
    m.hand(23);
  } else if (key == "wantFinalCake") {
    // Here hitTeddy is not a drop area but something to tap: scriptTap answers the tap by lifting
    // the finished cake as Dstand.
    m.tappable("hitTeddy", true);
  }
}

void Step2_Posyla::armDad(const std::string& key) {
  if (key == "wantTovi") {
    m.hand(6);
  } else if (key == "wantTovi1") {
    m.hand(8);
  } else if (key == "wantBakingPan" && m.carrying("Dpot")) {
    m.hand(10);
    m.tappable("hitPanPlace", true);
  } else if (key == "wantPipe") {
    m.hand(21);
  }
}

// --- taps ---

void Step2_Posyla::pick(const std::string& name) {
  if (name == "door1" || name == "door2" || name == "door3") {
    auto* door = m.clip(name);
    if (!door) return;
    // Frame 1 is the shut door. Opening door2 also shuts door1, without a second sound, so those
    // two are not left open together by that tap.
    if (door->currentFrame() == 1) {
      door->gotoAndStop(2);
      playEffects("dOpen");
      if (name == "door2") m.toFrame("door1", 1);
    } else {
      door->gotoAndStop(1);
      playEffects("dClose");
    }
    return;
  }
  if (name == "fridgeDoor") {
    // The fridge opens only while the child wants something from it, and a tap does not close it.
    // The drop that meets the demand sets it back to frame 1.
    if ((m.nextAction == "wantStwberryBowl" || m.nextAction == "wantPipe") && m.childCanAct())
      m.toFrame("fridgeDoor", 2);
    return;
  }
  if (scriptTap(name)) return;
  genericPick(name);
}

void Step2_Posyla::genericPick(const std::string& name) {
  // The egg bowl has two lives. Until the child breaks her second egg, a tap takes one egg and
  // leaves the bowl. After that isEggClkd is true and the tap lifts the whole bowl, which the dad
  // then takes to the basin.
  if (name == "eggBowl") {
    std::shared_ptr<engine::Sprite> bowl = m.sprite("eggBowl");
    if (!isEggClkd) {
      m.attachDragObject("Degg", bowl, true);
      return;
    }
    // This path fills the hand itself instead of using attachDragObject, so it must check first
    // that nothing is being carried.
    if (m.dragObject || !bowl) return;
    bowl->setVisible(false);
    m.carry(m.sprite("DeggBowl"), bowl);
    m.show("bigHand", false);
    if (m.nextAction1 == "basinBowl" && m.dadCanAct()) m.hand(14);
    return;
  }
  if (!machinery::among(kPickable, name)) return;
  const bool inFridge = name == "pinkMix" || name == "pipeBag";
  // The pink mix and the pipe bag are children of fridgeDoor, so their homes are found by a dotted
  // path, while their copies have plain names.
  std::shared_ptr<engine::Sprite> home = m.sprite(inFridge ? "fridgeDoor." + name : name);
  m.attachDragObject("D" + name, home, name == "bowl" || name == "wcream1");
  // With nothing in hand after the attempt, the clips that go with the copy must stay as they are.
  if (!m.dragObject) return;
  if (name == "pipeBag" && m.nextAction == "wantPipe") m.hand(1);
  if (name == "milk") m.show("milkC");
  // sugarDone leaves the used sugar on frame 2, and the copy has to match. onBabyClick pours sugar
  // only from a copy on frame 1, so a used one is good only for the basin, whose rows do not check
  // the frame.
  if (name == "sugar" && m.clip("sugar") && m.clip("sugar")->currentFrame() == 2)
    m.toFrame("Dsugar", 2);
  actProp("D" + name);
}

// Handles taps that mean something only under one demand, and returns false when none fits so that
// pick can try the plain props. The same clip recurs with different demands: bowlStart serves the
// cream jokes, the egg bowl, the egg breaking, the batter and the basin.
bool Step2_Posyla::scriptTap(const std::string& name) {
  const std::string& key = m.nextAction;
  const std::string& key1 = m.nextAction1;
  const bool can = m.childCanAct();
  const bool can1 = m.dadCanAct();
  if (name == "hitDad" && key1 == "wantTovi" && can1) {
    m.pickCharacter("dad", "Ddad", true);
    // While he is carried there is no current dad; dadComeDone points at his clip again.
    m.currentDad = nullptr;
    m.tappable("hitPlaceDad", true);
    m.hand(7);
  } else if (name == "hitDad" && key1 == "wantTovi1" && can1) {
    m.metDad();
    m.to("dad", "statueAct");
  } else if (name == "bowlStart" && (key1 == "wantCakeMixB" || key1 == "wantCakeMixB1") && can1) {
    m.metDad();
    hideTable();
    m.to("baby", "blank");
    m.to("dad", key1 == "wantCakeMixB" ? "creamonFace" : "creamOnLips");
  } else if (name == "bowlStart" && key1 == "wantEggBowl" && can1) {
    m.show("bowlStart", false);
    m.carryWithoutHome("Dbowl", 2);
    m.tappable("hitBowlStart1", true);
    m.hand(24);
  } else if (name == "bowlStart1" && key == "wantEggBowl" && can) {
    m.show("bowlStart1", false);
    m.carryWithoutHome("Dbowl", 3);
    m.tappable("hitRibbon", true);
    m.hand(22);
  } else if (name == "bowlStart" && key == "braekEgg" && can) {
    m.metChild();
    hideTable();
    m.to("baby", "eggBrokeB");
  } else if (name == "bowlStart" && key1 == "wantBatterPan" && can1) {
    m.hand(12);
    m.to("dad", "ExpNormalF");
    m.attachDragObject("DbowlStart", m.sprite("bowlStart"), false);
  } else if (name == "bowlStart" && key1 == "basinBowl" && can1) {
    m.attachDragObject("DbowlStart", m.sprite("bowlStart"), false);
    m.toFrame("DbowlStart", 3);
    m.hand(14);
  } else if (name == "hitOven" && key == "wantOvenOpen" && can) {
    m.metChild();
    // The oven's frames run through the whole baking: 2 on opening, 4 with the pan in, 5 at the
    // start button, 6 when the tap is opened, 7 when it is switched off, 8 when it is opened
    // again, 2 with the cake taken out and 1 at the end. The steps to 5, 7 and 8 are relative, so
    // the fixed ones before them matter.
    m.toFrame("oven", 2);
    playEffects("oven");
    m.to("baby", "normal");
    m.requestChild("wantMixPan");
  } else if (name == "potT" && key == "wantMixPan" && can) {
    m.attachDragObject("DpotT", m.sprite("potT"), false);
    m.hand(13);
  } else if (name == "hitOvenOn" && key == "startButton" && can) {
    m.metChild();
    nextFrame("oven");
    playEffects("bake");
    m.to("baby", "normal");
    m.idleDad();
    if (auto* b = m.find("bubble1")) b->setScaleY(1);
    m.moveTo("bubble1", 521.9, 192.1);
    m.requestDad("basinBowl");
  } else if (name == "tap" && key == "openTap" && can && m.clip("tap")->currentFrame() == 1) {
    // Opening the tap starts two things side by side: the child washes in baby2 while the dad is
    // asked to see to the oven. Her washing has no end of its own here; it stops when the dad's
    // cake lands and calls washDone. The frame test ignores further taps while the water runs.
    m.metChild();
    m.loopCnt = 0;
    m.toFrame("tap", 2);
    m.to("baby2", "washAnim");
    playEffects("tap");
    m.toFrame("oven", 6);
    m.requestDad("offOven");
  } else if (name == "hitOvenOff" && key1 == "offOven" && can1) {
    m.metDad();
    stopSound(SC::SOUND_BAKE);
    m.to("dad", "ExpNormalF");
    nextFrame("oven");
    m.requestDad("removeCake");
  } else if (name == "hitOven" && key1 == "removeCake" && can1) {
    m.metDad();
    nextFrame("oven");
    playEffects("oven");
    m.to("dad", "ExpNormalF");
    m.requestDad("takeCakeOut");
  } else if (name == "hitOven" && key1 == "takeCakeOut" && can1) {
    // metDad is left to the drop, because the takeCakeOut row still needs this demand in
    // nextAction1. The landing area is moved to where the hot cake is to be put down.
    m.toFrame("oven", 2);
    m.updateScoreBar();
    m.moveTo("hitPanPlace", 523.55, 467.55);
    m.tappable("hitPanPlace", true);
    m.hand(25);
    m.carryWithoutHome("DpotT", 2);
  } else if (name == "baby" && key == "wannaTaste" && can) {
    m.metChild();
    m.show("tabelOutside", false);
    m.show("pinkMixture", false);
    m.to("baby", "tasteAnim");
  } else if (name == "baby" && key == "wannaWash" && can) {
    m.pickCharacter("baby", "Dbaby", false);
    m.currentBaby = nullptr;
    m.tappable("hitBasin", true);
    m.hand(16);
  } else if (name == "baby2" && key == "dropMe" && can) {
    m.pickCharacter("baby2", "Dbaby", false);
    m.currentBaby = nullptr;
    m.tappable("hitPlace", true);
    m.hand(18);
  } else if (name == "potT" && key == "wantCake" && can &&
             m.clip("potT")->currentLabel() == "fr_ready") {
    // potT is the unbaked pan earlier on. Only the drop of the baked cake sets the label fr_ready,
    // so the cake cannot be lifted before that.
    m.toFrame("potT", 1);
    m.carryWithoutHome("Dcake");
    m.tappable("hitStand", true);
    m.hand(19);
  } else if (name == "baby" && key1 == "wantPipe" && can1) {
    // The dad's wish for the pipe is met by taking the bag from the child. It is carried without a
    // home, which is how onBabyClick tells the dad's turn from the child's turn with the bag from
    // the fridge.
    m.to("baby", "tense");
    m.idleChild();
    m.carryWithoutHome("DpipeBag");
    m.hand(1);
  } else if (name == "hitTeddy" && key == "wantFinalCake" && can) {
    m.show("cakePan1", false);
    // Moved far to the left so that the area no longer lies over the cake; only x changes.
    m.moveTo("hitTeddy", -500, m.find("hitTeddy")->y());
    m.carryWithoutHome("Dstand", 2);
    m.tappable("hitRibbon", true);
    m.hand(9);
  } else {
    return false;
  }
  return true;
}

// --- drops ---

void Step2_Posyla::dropTests() {
  // The table goes first, then the carried characters, and last the drops on the child or the dad.
  // Each stage that handles the drop ends the search, so one release answers one demand.
  if (areaDrops()) return;
  if (m.carrying("Dbaby") && checkBabyAct()) return;
  if (m.carrying("Ddad") && checkDadAct()) return;
  if (m.dragObject) onBabyClick();
}

bool Step2_Posyla::areaDrops() {
  // The copies the dad takes to the basin, one after another.
  static constexpr auto basin = [](Step2_Posyla& l) {
    // Does not call metDad, because basinBowl must stay open for the next copy. From frame 1, the
    // bowl, the sugar and the egg bowl move basinArea to 2, 3 and 4, in whatever order they come,
    // and the third closes the demand and hands over to the child.
    l.m.removeDragObject();
    l.m.hand(1);
    l.m.updateScoreBar();
    l.nextFrame("basinArea");
    l.m.waitingTime1 = 0;
    l.m.to("dad", "ExpNormalF");
    if (l.m.clip("basinArea") && l.m.clip("basinArea")->currentFrame() >= 4) {
      common::levels::closeBubble(l.m.clip("bubble1"));
      l.m.idleChild();
      l.m.idleDad();
      l.m.to("baby", "normal");
      l.dadTappable(false);
      l.m.requestChild("wantStwberryBowl");
    }
  };
  // clang-format off
  static constexpr AreaDrop kDrops[] = {
      {"Dbowl", "", "wantBowl", "hitRibbon", [](Step2_Posyla& l) {
         l.m.metChild();
         l.m.tappable("hitRibbon", false);
         l.m.show("bowlStart");
         l.m.toFrame("door3", 1);
         l.m.tappable("door3", false);
         l.playEffects("dClose");
         l.m.to("baby", "fr_d11");
       }, {.home = Home::kept}},
      {"Dbowl", "", "wantEggBowl", "hitBowlStart1", [](Step2_Posyla& l) {
         // All the bowls in this level share the one Dbowl copy. The lift had set it to frame 2,
         // so it goes back to 1 for its next use.
         l.m.toFrame("Dbowl", 1);
         l.m.metDad();
         l.m.tappable("hitBowlStart1", false);
         l.m.to("dad", "ExpNormalF");
         l.m.moveTo("hitBowlStart1", -500, l.m.find("hitBowlStart1")->y());
         l.m.show("bowlStart1");
         l.m.requestDad("wantEggD");
       }, {.who = Who::dad, .home = Home::none}},
      {"Dbowl", "", "wantEggBowl", "hitRibbon", [](Step2_Posyla& l) {
         l.m.toFrame("Dbowl", 1);
         l.m.metChild();
         l.m.tappable("hitRibbon", false);
         l.m.to("dad", "ExpNormalF");
         l.m.to("baby", "ExpNormalEgg");
         l.m.show("bowlStart");
         l.m.toFrame("bowlStart", 5);
         l.m.requestChild("braekEgg");
       }, {.home = Home::none}},
      {"Dpot", "", "wantBakingPan", "hitPanPlace", [](Step2_Posyla& l) {
         l.m.metDad();
         l.m.tappable("hitPanPlace", false);
         l.m.show("bowlStart");
         l.m.toFrame("bowlStart", 8);
         l.m.show("tabelOutside");
         l.m.show("potT");
         l.m.show("whisk");
         stopSound(SC::SOUND_BEAT);
         l.m.to("dad", "ExpNormalF");
         l.m.to("baby", "normal");
         if (auto* b = l.m.find("bubble1")) b->setScaleY(1);
         l.m.placeBubble("bubble1", 1, 521.9, 192.1);
         l.m.idleChild();
         l.m.requestChild("wantCakeSpray");
       }, {.who = Who::dad}},
      {"Dwcream1", "", "wantCakeSpray", "potT", [](Step2_Posyla& l) {
         l.m.metChild();
         l.m.to("potT", "cakeCream");
         l.m.to("baby", "normal");
       }},
      {"DbowlStart", "", "wantBatterPan", "potT", [](Step2_Posyla& l) {
         l.m.metDad();
         l.m.to("potT", "pourCream");
         l.m.to("baby", "lookPan");
         l.m.to("dad", "ExpNormalF");
       }, {.who = Who::dad}},
      {"DpotT", "", "wantMixPan", "oven.hitOven", [](Step2_Posyla& l) {
         // The pan is consumed here with its home kept. The later DpotT that carries the baked
         // cake has none, which separates the two rows along with the demand.
         l.m.metChild();
         l.m.toFrame("oven", 4);
         l.playEffects("oven");
         l.m.to("baby", "normal");
         l.m.requestChild("startButton");
       }, {.home = Home::kept}},
      {"DbowlStart", "", "basinBowl", "basinArea", basin, {.who = Who::dad}},
      {"Dsugar", "", "basinBowl", "basinArea", basin, {.who = Who::dad}},
      {"DeggBowl", "", "basinBowl", "basinArea", basin, {.who = Who::dad}},
      {"DpinkMix", "", "wantStwberryBowl", "hitPinkBowl", [](Step2_Posyla& l) {
         l.m.metChild();
         l.m.show("pinkMixture");
         l.m.toFrame("fridgeDoor", 1);
         l.dadTappable(true);
         l.m.to("baby", "normal");
         l.m.requestChild("wannaTaste");
       }},
      {"DpotT", "", "takeCakeOut", "hitPanPlace", [](Step2_Posyla& l) {
         l.m.metDad();
         l.m.tappable("hitPanPlace", false);
         l.m.show("potT");
         l.m.to("potT", "fr_ready");
         l.m.toFrame("oven", 1);
         l.m.to("dad", "ExpNormalF");
         // The cake on the table is what ends the child's washing, and washDone then raises her
         // dropMe demand.
         l.washDone();
       }, {.who = Who::dad, .home = Home::none,
           .also = [](Step2_Posyla& l) { return l.m.clip("DpotT")->currentFrame() == 2; }}},
      {"Dstand", "", "wantStand", "hitStand", [](Step2_Posyla& l) {
         l.m.metChild();
         l.m.show("cakePan1");
         // cakePan1 counts the decorating: 1 for the bare stand, 2 with the cake, 3 after the
         // glaze, 4 with the teddy and 5 after the piping.
         l.m.toFrame("cakePan1", 1);
         l.m.to("baby", "normal");
         l.m.tappable("potT", true);
         l.m.requestChild("wantCake");
       }, {.home = Home::kept}},
      {"Dcake", "", "wantCake", "hitStand", [](Step2_Posyla& l) {
         l.m.metChild();
         l.m.tappable("hitStand", false);
         l.nextFrame("cakePan1");
         l.m.to("baby", "normal");
         l.dadTappable(true);
         l.m.currentDad = l.m.clip("dad");
         l.m.requestDad("wantSpatula");
       }},
      {"Dteddy", "", "wantTeddy", "hitTeddy", [](Step2_Posyla& l) {
         l.m.metChild();
         l.nextFrame("cakePan1");
         l.m.to("baby", "laugh");
         l.playEffects("laugh");
         l.m.to("potT", "fr_disAppear");
         l.m.isHappy = true;
       }},
      {"Dstand", "", "wantFinalCake", "hitRibbon", [](Step2_Posyla& l) {
         l.m.metChild();
         l.m.to("baby", "normal");
         l.m.show("cakePan2");
         l.m.requestChild("wantRibbon");
       }, {.home = Home::none}},
  };
  // clang-format on
  const bool homeless = !m.targetObject;
  return common::levels::applyFirst(*this, kDrops, [&](const AreaDrop& drop) {
    const bool dad = drop.more.who == Who::dad;
    // The copy is tested before the extra check at the end, since that check reads the frame of
    // the DpotT clip without testing it for null.
    if (!m.carrying(drop.copy)) return false;
    if (drop.more.home != Home::any && homeless != (drop.more.home == Home::none)) return false;
    if ((dad ? m.nextAction1 : m.nextAction) != drop.demand) return false;
    if (!(dad ? m.dadCanAct() : m.childCanAct())) return false;
    if (!m.pointerIn(drop.hit)) return false;
    return !drop.more.also || drop.more.also(*this);
  });
}

// Both of the child's clips are carried as Dbaby, so the demand tells the trip to the basin from
// the trip back. Each landing points currentBaby, cleared when she was lifted, at the clip she now
// lives in and moves her bubble there.
bool Step2_Posyla::checkBabyAct() {
  if (m.nextAction == "wannaWash" && m.pointerIn("hitBasin")) {
    m.metChild();
    m.tappable("hitBasin", false);
    m.to("baby2", "normal");
    m.currentBaby = m.clip("baby2");
    m.placeBubble("bubble", -1, 333.2, 260.5);
    m.requestChild("openTap");
  } else if (m.nextAction == "dropMe" && m.pointerIn("hitPlace")) {
    m.metChild();
    m.tappable("hitPlace", false);
    m.to("baby", "normal");
    m.currentBaby = m.clip("baby");
    m.placeBubble("bubble", 1, 682.1, 271.4);
    m.requestChild("wantStand");
  } else {
    return false;
  }
  return true;
}

// Settles the drop by hand instead of through metDad: it clears the copy, the area and the
// pointing hand and updates the score.
bool Step2_Posyla::checkDadAct() {
  if (m.nextAction1 != "wantTovi" || !m.pointerIn("hitPlaceDad")) return false;
  m.removeDragObject();
  m.tappable("hitPlaceDad", false);
  m.hand(1);
  m.updateScoreBar();
  m.to("dad", "fr_start");
  return true;
}

// Matches a prop let go over the child or the dad with the open demand. It returns false when
// nothing fits, and the copy is then left untouched.
bool Step2_Posyla::onBabyClick() {
  const std::string& key = m.nextAction;
  const std::string& key1 = m.nextAction1;
  const bool can = m.childCanAct();
  const bool can1 = m.dadCanAct();
  const bool onChild = m.pointerIn("baby");
  if (m.carrying("Dflour") && key == "wantCakeMix" && can && onChild) {
    m.metChild();
    hideTable();
    m.to("baby", "cakeMixAnim");
  } else if (m.carrying("Dsugar") && key == "wantSugar" && can && onChild &&
             m.clip("Dsugar")->currentFrame() == 1) {
    m.metChild();
    m.toFrame("Dsugar", 2);
    hideTable();
    m.to("baby", "sugarAnim");
  } else if (m.carrying("Dmilk") && key == "wantMilk" && can && onChild) {
    m.metChild();
    hideTable();
    m.to("baby", "milkAnim");
  } else if (m.carrying("Dwhisk") && (key == "wantWhisk" || key == "wantWhiskD") && can &&
             onChild) {
    m.metChild();
    hideTable();
    m.placeBubble("bubble", 1, 682.1, 271.4);
    playEffects("beat");
    // key refers to m.nextAction, not to a copy of it, so it is read after metChild has run. A new
    // child demand raised before this test would send the first whisking down the wrong branch;
    // the egg case below depends on the same order.
    if (key == "wantWhisk") {
      m.to("baby", "withWhisk");
    } else {
      m.to("baby", "whishkMicing");
      if (auto* b = m.find("bubble1")) b->setScaleY(-1);
      m.placeBubble("bubble1", -1, 19.65, 117.45);
      m.idleDad();
      m.requestDad("wantBakingPan");
    }
  } else if (m.carrying("Degg") && (key == "wantEgg" || key == "wantEgg1") && can && onChild) {
    m.metChild();
    if (key == "wantEgg") {
      m.to("baby", "tryEggBreak");
    } else {
      hideTable();
      // From here a tap on eggBowl lifts the whole bowl instead of an egg.
      isEggClkd = true;
      m.to("baby", "dropEggAnim1");
    }
  } else if (m.carrying("Degg") && key1 == "wantEggD" && can1 && m.pointerIn("dad.hitDad")) {
    m.metDad();
    m.show("tabelOutside", false);
    m.show("bowlStart1", false);
    m.to("baby", "lookDadEgg");
    // The dad's egg, glaze and pipe clips play in front of the child. dadBrokeEggDone, spreadDone
    // and pipeDone put him behind her again.
    dadBeside(true);
    m.to("dad", "eggBroke");
  } else if (m.carrying("Dspatula") && key1 == "wantSpatula" && can1 && m.pointerIn("dad")) {
    m.metDad();
    m.show("cakePan1", false);
    m.show("tabelOutside", false);
    m.show("pinkMixture", false);
    dadBeside(true);
    m.to("dad", "glazeAnim");
  } else if (m.carrying("DpipeBag") && m.targetObject && key == "wantPipe" && can && onChild) {
    m.metChild();
    m.toFrame("fridgeDoor", 1);
    dadTappable(true);
    m.to("baby", "pipeAnim");
  } else if (m.carrying("DpipeBag") && !m.targetObject && key1 == "wantPipe" && can1 &&
             m.pointerIn("dad")) {
    m.metDad();
    m.show("tabelOutside", false);
    m.show("cakePan1", false);
    dadBeside(true);
    m.to("dad", "pipeAnim");
  } else if (m.carrying("Dribbon") && key == "wantRibbon" && can && onChild) {
    m.metChild();
    // The ribbon is the last demand of the level, so picking is switched off for the closing
    // clips.
    m.canPick = false;
    for (const char* door : {"door1", "door2", "door3"}) m.toFrame(door, 1);
    m.show("cakePan2", false);
    m.show("tabelOutside", false);
    m.to("baby", "ribbonAnim");
  } else {
    return false;
  }
  return true;
}

// --- the happy phases ---

bool Step2_Posyla::happyStep() {
  if (!m.isHappy) return true;
  ++m.happyCnt;
  if (m.happyCnt < kHappyHold) return true;
  auto* baby = m.clip("baby");
  const std::string label = baby ? baby->currentLabel() : std::string();
  const bool phase = label == "clapping" || label == "laugh" || label == "clap1" ||
                     label == "clap2" || label == "endLaugh";
  if (!phase) return true;
  // The final laugh leaves isHappy and the count as they are, so the calls that follow come back
  // here until something else clears the flag.
  if (label == "endLaugh") {
    m.finalLaugh();
    return true;
  }
  m.isHappy = false;
  m.happyCnt = 0;
  if (label == "clapping") {
    stopSound(SC::SOUND_CLAP);
    m.to("baby", "normal");
    m.idleChild();
    m.moveTo("bubble", 579.55, 195.7);
    m.requestChild("wantWhiskD");
  } else if (label == "laugh") {
    playEffects("stopLaugh");
    m.to("baby", "normal");
    m.idleChild();
    dadTappable(false);
    m.show("fridgeDoor.pinkMix");
    m.requestChild("wantPipe");
  } else if (label == "clap1") {
    stopSound(SC::SOUND_CLAP);
    m.to("baby", "normal");
    m.idleChild();
    m.to("dad", "ExpNormalF");
    m.requestChild("wantFinalCake");
  } else {
    // Only clap2 is left at this point: the child goes blank and the dad's shakeAnim takes over,
    // with no demand raised.
    stopSound(SC::SOUND_CLAP);
    m.to("baby", "blank");
    m.idleChild();
    m.show("tabelOutside", false);
    m.to("dad", "shakeAnim");
    m.idleDad();
  }
  return true;
}

// --- callbacks ---

void Step2_Posyla::startCake() {
  m.to("baby", "normal");
  m.requestChild("wantCakeMix");
}

// Shared ending of the flour, sugar and milk clips. It must run once for each, because it moves
// the bowl on by one frame. The name passed in is the prop to show again; null shows none.
void Step2_Posyla::mixDone(const char* shown) {
  m.to("baby", "normal");
  m.idleChild();
  showTable();
  nextFrame("bowlStart");
  if (shown) m.show(shown);
}

void Step2_Posyla::cakeMixDone() {
  mixDone("flour");
  m.requestChild("wantSugar");
}

void Step2_Posyla::sugarDone() {
  mixDone("sugar");
  m.toFrame("sugar", 2);
  m.requestChild("wantMilk");
}

void Step2_Posyla::milkDone() {
  mixDone("milk");
  m.show("milkC", false);
  m.moveTo("bubble", 579.55, 195.7);
  m.requestChild("wantWhisk");
}

void Step2_Posyla::dadComeDone() {
  dadTappable(true);
  m.currentDad = m.clip("dad");
  m.to("dad", "dadCome");
}

void Step2_Posyla::dadComeInDone() {
  m.to("dad", "lookBack");
  m.idleDad();
  m.nextAction1 = "wantTovi";
}

void Step2_Posyla::toviDoNatak() {
  showTable();
  m.show("whisk");
  stopSound(SC::SOUND_BEAT);
  m.to("dad", "lookTovi");
  m.to("baby", "talkDad");
  m.idleChild();
}

void Step2_Posyla::babyAngryDone() {
  m.to("baby", "holdHandNormal");
  m.idleDad();
  m.requestDad("wantTovi1");
}

void Step2_Posyla::stuteSayDone() {
  m.to("dad", "ExpNormalF");
  m.idleDad();
  m.requestDad("wantCakeMixB");
}

void Step2_Posyla::noseCreamDone() {
  m.show("bowlStart");
  m.show("tabelOutside");
  m.to("baby", "holdHandNose");
  m.to("dad", "ExpNormalF");
  m.idleDad();
  m.requestDad("wantCakeMixB1");
}

void Step2_Posyla::creamOnLipsDone() {
  m.show("bowlStart");
  m.show("tabelOutside");
  m.to("baby", "lickingAnim");
  m.to("dad", "ExpNormalF");
}

void Step2_Posyla::creamLikingDone() {
  m.to("baby", "normal");
  m.idleChild();
  m.requestChild("wantEgg");
}

void Step2_Posyla::tryToBraekEgg() {
  m.to("baby", "lookDadEgg");
  m.to("dad", "waitSaying");
}

void Step2_Posyla::waitSayingDone() {
  m.to("baby", "ExpNormalEgg");
  m.to("dad", "ExpNormalF");
  m.idleDad();
  m.requestDad("wantEggBowl");
}

void Step2_Posyla::dadBrokeEggDone() {
  m.show("bowlStart1");
  m.toFrame("bowlStart1", 2);
  // With its children switched off, a tap anywhere on the bowl reports bowlStart1 itself, the name
  // scriptTap looks for.
  if (auto* bowl = m.clip("bowlStart1")) bowl->setMouseChildren(false);
  m.show("tabelOutside");
  m.to("dad", "ExpNormalF");
  m.to("baby", "ExpNormalEgg");
  dadBeside(false);
  m.idleChild();
  m.requestChild("wantEggBowl");
}

void Step2_Posyla::eggDropBabyDone() {
  m.show("bowlStart");
  m.toFrame("bowlStart", 6);
  m.show("tabelOutside");
  m.to("baby", "normal");
  m.requestChild("wantEgg1");
}

void Step2_Posyla::eggDropBabyDone1() {
  m.show("bowlStart");
  m.toFrame("bowlStart", 7);
  m.show("tabelOutside");
  m.to("dad", "ExpNormalF");
  m.to("baby", "clapping");
  playEffects("clap");
  m.toFrame("milk", 2);
  m.toFrame("flour", 2);
  m.isHappy = true;
}

void Step2_Posyla::spreyDone() {
  m.toFrame("wcream1", 1);
  m.show("wcream1");
  m.idleDad();
  m.requestDad("wantBatterPan");
}

void Step2_Posyla::pourBatterDone() {
  m.to("potT", "last");
  m.show("bowlStart");
  m.toFrame("bowlStart", 1);
  m.to("baby", "normal");
  m.idleChild();
  m.requestChild("wantOvenOpen");
}

void Step2_Posyla::tasteDone() {
  m.to("baby", "normal");
  m.show("tabelOutside");
  m.show("pinkMixture");
  m.requestChild("wannaWash");
}

// Called from the drop of the baked cake, not by name. The tap must go back to frame 1, because
// scriptTap opens it only from there, and baby2 becomes tappable so that she can be carried back
// to the table.
void Step2_Posyla::washDone() {
  stopSound(SC::SOUND_TAP);
  m.to("baby2", "normal");
  m.toFrame("tap", 1);
  m.idleChild();
  m.tappable("baby2", true);
  m.requestChild("dropMe");
}

void Step2_Posyla::spreadDone() {
  dadBeside(false);
  m.to("dad", "ExpNormalF");
  m.show("tabelOutside");
  m.show("cakePan1");
  m.toFrame("cakePan1", 3);
  m.show("pinkMixture");
  m.to("pinkMixture", "fr_disAppear");
  m.show("spatula");
  m.requestChild("wantTeddy");
}

// The child's try at piping ends in a tense pose, and the demand passes to the dad. A tap on the
// child then hands over the bag.
void Step2_Posyla::babyTryDone() {
  m.to("baby", "tensePipe");
  playEffects("tense");
  m.to("dad", "ExpNormalF");
  m.requestDad("wantPipe");
}

void Step2_Posyla::pipeDone() {
  dadBeside(false);
  m.show("tabelOutside");
  m.to("dad", "laugh");
  m.to("baby", "clap1");
  playEffects("clap");
  playEffects("dadLaugh");
  m.show("cakePan1");
  nextFrame("cakePan1");
  m.isHappy = true;
}

void Step2_Posyla::ribbonDone() {
  m.to("baby", "clap2");
  playEffects("clap");
  m.idleChild();
  m.show("tabelOutside");
  m.show("cakePan2");
  m.toFrame("cakePan2", 2);
  m.isHappy = true;
}

void Step2_Posyla::shakeDone() {
  m.show("tabelOutside");
  m.to("baby", "endLaugh");
  playEffects("laugh");
  m.to("dad", "laugh");
  playEffects("dadLaugh");
  // Filled outright, so the bar ends full whatever the score steps before it added up to. The
  // endLaugh label set above is what makes happyStep call the final laugh.
  if (auto* bar = m.clip("gameBar")) bar->gotoAndStop(common::levels::kBarFull);
  m.isHappy = true;
}

}  // namespace posyla
