/*
 * Runs the bath as a chain of requests. A step is usually started by a named demand: setDemand
 * arms the one slot, nextActivity plays the step when it falls due, and a callback from kCalls or
 * a tap sets the next demand. A request that needs the player opens a bubble or moves hand1, and
 * pick, drop and clickActivity accept a press only while that bubble or hand label is there. The
 * rubs with soap and towel are counted in onMove instead. resetHint clears a request once it is
 * met, so checks on the bubble have to come before it.
 */
#include "games/zorbo/levels/BathRoom_Zorbo.h"

#include <utility>

#include "games/zorbo/Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

namespace {

using SC = SoundController_Zorbo;
using M = machinery::ActivityMachinery;

// Maps cue names, such as those passed to playEffects, to a sound and a flag: true starts the
// sound, false stops it. A stop entry names the same sound as its start entry, as with shower and
// stopShower, so the two have to change together.
const machinery::CueTable kCues = {
    {"tovi_shocked", {SC::SOUND_TOVI_SHOCKED, true}},
    {"laugh", {SC::SOUND_TOVI_LAUGH, true}},
    {"scared", {SC::SOUND_TOVI_SCARED, true}},
    {"circle_icon", {SC::SOUND_CIRCLE_ICON, true}},
    {"highlight", {SC::SOUND_HIGHLIGHT, true}},
    {"stopHighlight", {SC::SOUND_HIGHLIGHT, false}},
    {"disappear", {SC::SOUND_DISAPPEAR, true}},
    {"alienLaugh", {SC::SOUND_ALIEN_LAUGH, true}},
    {"alienSurprise", {SC::SOUND_ALIEN_SURPRISE, true}},
    {"alienRelax", {SC::SOUND_ALIEN_RELAX, true}},
    {"alienShake", {SC::SOUND_ALIEN_SHAKE, true}},
    {"shower", {SC::SOUND_SHOWER, true}},
    {"stopShower", {SC::SOUND_SHOWER, false}},
    {"foamBubble", {SC::SOUND_BATHROOM_BUBBLE, true}},
    {"brushTeeth", {SC::SOUND_BRUSH_TEETH, true}},
    {"stopBrushing", {SC::SOUND_BRUSH_TEETH, false}},
    {"singleDrop", {SC::SOUND_SINGLE_DROP, true}},
    {"bisBrush", {SC::SOUND_BIGBRUSH_RUB, true}},
    {"stop_bisBrush", {SC::SOUND_BIGBRUSH_RUB, false}},
    {"waterSplash", {SC::SOUND_WATER_SPLASH, true}},
    {"bubbleBurst", {SC::SOUND_BUBBLE_POPUP, true}},
    {"clap", {SC::SOUND_CLAPONE, true}},
    {"stop_clap", {SC::SOUND_CLAPONE, false}},
    {"jump", {SC::SOUND_JUMP, true}},
    {"ToviSays_heyblix", {SC::SOUND_TOVI_HEY_BLIX, true}},
    {"ToviSays_notRightBrush", {SC::SOUND_TOVI_THIS_IS_NOT_TOOTHBRUSH, true}},
    {"ToviSays_lookFresh", {SC::SOUND_TOVI_ULOOKFRESH, true}},
    {"ToviSays_gotoKitchen", {SC::SOUND_TOVI_LETSGOTOKITCHEN, true}},
    {"alienSays_hi", {SC::SOUND_ALIEN_HI, true}},
    {"alienSays_hmm", {SC::SOUND_ALIEN_HMM, true}},
    // The copies have no home, so the fly-back's cue never sounds here.
    {"drop", {-1, true}},
};

// The after... callbacks have no direct caller among the methods below; they are reached by these
// names. Changing a string breaks the chain at that step, because the callback is what sets the
// next demand.
constexpr common::levels::LevelCall<BathRoom_Zorbo> kCalls[] = {
    {"afterEntreInRoom", &BathRoom_Zorbo::afterEntreInRoom},
    {"afterHello", &BathRoom_Zorbo::afterHello},
    {"callToviShocked", &BathRoom_Zorbo::callToviShocked},
    {"afterShockedExp", &BathRoom_Zorbo::afterShockedExp},
    {"afterToviExp", &BathRoom_Zorbo::afterToviExp},
    {"afterTeethActivity", &BathRoom_Zorbo::afterTeethActivity},
    {"afterTapOn", &BathRoom_Zorbo::afterTapOn},
    {"afterTakingShower", &BathRoom_Zorbo::afterTakingShower},
    {"afterDropingLiquid", &BathRoom_Zorbo::afterDropingLiquid},
    {"afterPlayWithLiquid", &BathRoom_Zorbo::afterPlayWithLiquid},
    {"afterBrushingActivity", &BathRoom_Zorbo::afterBrushingActivity},
    {"afterDisappearBubbles", &BathRoom_Zorbo::afterDisappearBubbles},
    {"callToviLaugh", &BathRoom_Zorbo::callToviLaugh},
    {"afterFoamActivity", &BathRoom_Zorbo::afterFoamActivity},
    {"afterAlienExp", &BathRoom_Zorbo::afterAlienExp},
    {"actHint", &BathRoom_Zorbo::actHint},
    {"circleGoOff", &BathRoom_Zorbo::circleGoOff},
};

constexpr machinery::SceneCounter<BathRoom_Zorbo> kCounters[] = {
    {"laughCnt", &BathRoom_Zorbo::laughCnt}};

// The heroine starts her ladder from rest; the alien takes one step only.
constexpr std::string_view kFromRest[] = {"normal"};
constexpr M::Stopper kHeroineStops[] = {{"watch", "stopWatch"},
                                        {"tense", "stopTense"},
                                        {"sobbin", "stopSobbing"},
                                        {"laugh", "stopLaugh"}};
constexpr M::Stopper kAlienStops[] = {{"tense", "stopAlienTense"}};

// The two places of the bubble: by the alien, and by the heroine.
constexpr double kAlienX = 218, kAlienY = 118, kToviX = 393, kToviY = 81;

}  // namespace

BathRoom_Zorbo::BathRoom_Zorbo() : ActivityScene("BathRoom_Zorbo", kCues, kCalls, kCounters) {}

// Does nothing until afterEntreInRoom has stored currentTovi. Calls of m.to with the path "tovi"
// do not depend on that pointer.
void BathRoom_Zorbo::heroine(std::string_view label) {
  if (currentTovi) currentTovi->gotoAndStop(std::string(label));
}

// The figures stay blank until the entry animation, started by the demand alienAppear, has led to
// afterEntreInRoom. currentBaby begins as alien1, becomes screen.alien when the alien is dropped
// on hitAlien, and is alien1 again after the drop on hitAlien1.
void BathRoom_Zorbo::init() {
  m.init();
  // hitTub stays off until liquidActivity and hitCircle until kitchenIcon, so neither takes a
  // press before its step.
  m.takesTaps("hitTub", false);
  m.takesTaps("hitCircle", false);
  for (const char* hidden : {"waterDrop", "screen.manyDrops", "screen.bubble", "drop1"})
    m.show(hidden, false);
  for (const char* blank : {"tovi", "alien2", "alien1", "screen.alien"}) m.to(blank, "blank");
  // Frame 1 is the closed tap: clickActivity reads this frame to decide whether a press opens or
  // closes it.
  if (auto* tap = m.clip("tap")) tap->gotoAndStop(1);
  m.currentBaby = m.clip("alien1");
  m.responseTime = 0;
  // Due on the fifth counted tick: the count starts at 0 and is raised before it is compared with
  // the wait.
  m.setDemand("alienAppear", 5);
}

// beginTick can refuse the tick, and then neither the ladders nor endTick run. The stops of both
// figures are looked at on each tick that goes on, whichever ladder is armed.
void BathRoom_Zorbo::onEnter(engine::Event&) {
  if (!m.beginTick()) return;
  m.stopReaction(m.currentBaby, kAlienStops);
  m.stopReaction(currentTovi, kHeroineStops);
  // One count for whichever ladder is armed: a step every 25 ticks.
  if (alienHintCalled) {
    // Passed as armed outright, since alienHintCalled has just been tested. The heroine's call
    // below hands over toviHintCalled instead.
    m.reaction(m.currentBaby, true, m.responseTime, kFromRest, "tense", "alienTense", {});
  } else {
    m.reaction(currentTovi, m.toviHintCalled, m.responseTime, kFromRest, "watch", "watch",
               machinery::kHeroineLadder);
  }
  m.endTick();
}

// --- the script ---

void BathRoom_Zorbo::nextActivity() {
  // The slot keeps its name after the demand has run, and drop relies on that for liquidActivity.
  // A name without a branch here does nothing.
  const std::string& d = m.currentDemand;
  if (d == "alienAppear") {
    if (auto* both = m.clip("both")) both->gotoAndPlay(2);
    playEffects("disappear");
  } else if (d == "pickAlien") {
    m.to("hand1", "pickAlien_BT");
  } else if (d == "hello") {
    m.babyTo("hello");
    heroine("normalLookBack");
  } else if (d == "randomAct") {
    randomAct();
  } else if (d == "toviSays_blix") {
    m.to("tovi", "callBlix");
    m.babyTo("normalLookAtTovi");
    playEffects("stopBrushing");
    // Puts back the brush that pick had moved to frame 2. By now drop has turned hitBrush on
    // again, so the later brush request can use it.
    if (auto* brush = m.clip("screen.brush")) brush->gotoAndStop(1);
  } else if (d == "toviSays_notProper") {
    m.to("tovi", "notProperBrush");
    m.babyTo("normalLookAtTovi");
  } else if (d == "takingShower") {
    m.babyTo("takingShower");
  } else if (d == "closeTap") {
    // Set before the bubble opens, because actHint reads isAlien to choose whose impatience
    // starts.
    isAlien = true;
    m.hintAt("shower", kAlienX, kAlienY);
  } else if (d == "liquidActivity") {
    m.takesTaps("hitTub", true);
    m.hintAt("liquid", kToviX, kToviY);
  } else if (d == "playingWithBubble") {
    m.babyTo("playingWithBubbles");
  } else if (d == "hint_rubAlien") {
    m.babyTo("normal");
    m.responseTime = 0;
    m.showHint("rubAlien");
  } else if (d == "clickFoamActivity") {
    m.to("hand1", "clickFoam_BT");
  } else if (d == "laughatAlien") {
    heroine("laughLookBack");
    playEffects("laugh");
  } else if (d == "towelActivity") {
    m.hintAt("alien", kToviX, kToviY);
  } else if (d == "shakeBody") {
    m.to("alien1", "shakeBody");
  } else if (d == "hint_rubAlienWithTowel") {
    m.babyTo("normal");
    m.responseTime = 0;
    m.hintAt("rubTowel", kToviX, kToviY);
  } else if (d == "toviSays_lookFresh") {
    m.to("alien1", "normalLookAtTovi");
    m.to("tovi", "lookFresh");
  } else if (d == "giveHighFive") {
    heroine("highFive");
    // alien1 is blank while the heroine's highFive label is up; afterToviExp brings it back to
    // normal.
    m.to("alien1", "blank");
  } else if (d == "toviSays_gotoKitchen") {
    m.to("alien1", "normalLookAtTovi");
    m.to("tovi", "letsGoToKitchen");
  } else if (d == "alienSays_yes") {
    m.to("alien1", "sayYes");
    m.to("tovi", "normalLookingAtAlien");
  } else if (d == "kitchenIcon") {
    heroine("normal");
    m.to("alien1", "normal");
    if (auto* icon = m.clip("btnCircle")) icon->gotoAndPlay(2);
    m.to("btnCircle.circle.circle", "kitchen");
    m.takesTaps("hitCircle", true);
  }
}

// Nothing is random here: activityName, set beforehand, picks the request. giveToAlien is raised
// for each of them, so that carry points the hand at the alien.
void BathRoom_Zorbo::randomAct() {
  m.babyTo("normal");
  m.responseTime = 0;
  giveToAlien = true;
  const std::string name = activityName;
  if (name == "teethWithBigBrush") {
    // The first brush request and the later one open the same bubble, "brush"; this flag is what
    // lets drop tell them apart.
    bigBrushTeeth = true;
    isAlien = true;
    m.hintAt("brush", kAlienX, kAlienY);
  } else if (name == "teethBrush") {
    m.hintAt("teeth", kToviX, kToviY);
  } else if (name == "shower" || name == "soap" || name == "brush") {
    m.hintAt(name, kToviX, kToviY);
  } else if (name == "towel") {
    heroine("normal");
    m.hintAt("towel", kToviX, kToviY);
  }
  // Cleared so that another randomAct without a new name opens no bubble. The alien's label and
  // responseTime would still be reset.
  activityName.clear();
}

// Both at rest with the wait restarted, then `demand` after `wait` ticks.
void BathRoom_Zorbo::restThen(std::string demand, int wait) {
  heroine("normal");
  m.babyTo("normal");
  m.responseTime = 0;
  m.setDemand(std::move(demand), wait);
}

// The next request of the bath, made by randomAct 5 ticks on.
void BathRoom_Zorbo::askNext(std::string_view activity) {
  // For example, afterTeethActivity passes "shower"; on the fifth counted tick randomAct opens
  // that bubble at 393, 81, the heroine's place.
  activityName = activity;
  restThen("randomAct", 5);
}

// --- callbacks ---

void BathRoom_Zorbo::afterEntreInRoom() {
  m.to("alien2", "normal");
  m.to("tovi", "normal");
  currentTovi = m.clip("tovi");
  m.setDemand("pickAlien", 5);
}

void BathRoom_Zorbo::afterHello() {
  askNext("teethWithBigBrush");
}

void BathRoom_Zorbo::callToviShocked() {
  heroine("shocked");
  playEffects("tovi_shocked");
}

void BathRoom_Zorbo::afterShockedExp() {
  m.to("tovi", "normalLookBack");
  m.setDemand("toviSays_blix", 5);
}

// One callback serves six labels of the heroine's clip, so the label it stands on tells which line
// has ended. It is copied first because the branches move the same clip on. With another label
// nothing changes and no demand is set.
void BathRoom_Zorbo::afterToviExp() {
  const auto* tovi = m.clip("tovi");
  const std::string label = tovi ? tovi->currentLabel() : "";
  if (label == "callBlix") {
    heroine("normalLookingAtAlien");
    m.setDemand("toviSays_notProper", 5);
  } else if (label == "notProperBrush") {
    m.to("tovi", "normal");
    m.babyTo("normal");
    activityName = "teethBrush";
    m.setDemand("randomAct", 5);
  } else if (label == "saveHerself") {
    heroine("normalLookingAtAlien");
    m.babyTo("normal");
    activityName = "towel";
    m.setDemand("randomAct", 5);
  } else if (label == "lookFresh") {
    m.to("tovi", "normalLookingAtAlien");
    m.setDemand("giveHighFive", 5);
  } else if (label == "highFive") {
    m.to("tovi", "normal");
    m.to("alien1", "normal");
    m.setDemand("toviSays_gotoKitchen", 5);
  } else if (label == "letsGoToKitchen") {
    m.to("tovi", "normalLookingAtAlien");
    m.setDemand("alienSays_yes", 5);
  }
}

void BathRoom_Zorbo::afterTeethActivity() {
  playEffects("stopBrushing");
  if (auto* teeth = m.clip("teeth")) teeth->gotoAndStop(1);
  askNext("shower");
}

// The second half of opening the tap: clickActivity only starts the turn of tap.tap, while the
// water, its sound and the next demand come here.
void BathRoom_Zorbo::afterTapOn() {
  if (auto* drops = m.clip("drops")) drops->gotoAndStop(2);
  playEffects("shower");
  m.show("screen.manyDrops", true);
  m.setDemand("takingShower", 5);
}

void BathRoom_Zorbo::afterTakingShower() {
  restThen("closeTap", 4);
}

void BathRoom_Zorbo::afterDropingLiquid() {
  // Parks the pouring clip at x -1000; drop brings it back to 470, 183 before playing it.
  if (auto* pour = m.find("liquidAnim")) pour->setX(-1000);
  m.show("screen.bubble", true);
  playEffects("foamBubble");
  if (auto* liquid = m.clip("liquid")) liquid->gotoAndStop(1);
  // The liquid is used once, so its clip and its hit area both stop taking taps.
  m.takesTaps("liquid", false);
  m.takesTaps("hitLiquid", false);
  m.babyTo("lookingExcited");
  heroine("normalLookBack");
  m.setDemand("playingWithBubble", 5);
}

void BathRoom_Zorbo::afterPlayWithLiquid() {
  askNext("soap");
}

// The step that follows has no bubble: clickFoamActivity only moves hand1, and clickActivity tests
// that label.
void BathRoom_Zorbo::afterBrushingActivity() {
  restThen("clickFoamActivity", 5);
}

void BathRoom_Zorbo::afterDisappearBubbles() {
  m.babyTo("foamActivity1");
}

void BathRoom_Zorbo::callToviLaugh() {
  heroine("normalLookBack");
  m.setDemand("laughatAlien", 5);
}

void BathRoom_Zorbo::afterFoamActivity() {
  askNext("shower");
}

void BathRoom_Zorbo::afterAlienExp() {
  m.to("alien1", "normalLookAtTovi");
  m.to("tovi", "laugh");
  playEffects("laugh");
  m.setDemand("kitchenIcon", 6);
}

// Needs an open bubble. It arms one of the two ladders, never both: with isAlien set the alien's,
// otherwise the heroine's, and the count starts from 0.
void BathRoom_Zorbo::actHint() {
  if (!m.bubbleOpen()) return;
  alienHintCalled = isAlien;
  m.toviHintCalled = !isAlien;
  // The hand label is also the permission for the tap: clickActivity accepts hitShower only at
  // clickShower_bt, so a press before this callback has no effect.
  if (const auto* inner = m.clip("hint.hint"); inner && inner->currentLabel() == "shower")
    m.to("hand1", "clickShower_bt");
  m.responseTime = 0;
}

// Takes back what a request has set up: the bubble, the alien's ladder, the hand and the two
// flags. A caller that wants a new hand label or isAlien for the next step has to set it after
// this call.
void BathRoom_Zorbo::resetHint() {
  m.resetHint();
  alienHintCalled = false;
  m.handTo1();
  giveToAlien = false;
  isAlien = false;
}

// 11 is this room's own level in kActivities; clickActivity has already put 10, the kitchen's,
// into currentLevel.
void BathRoom_Zorbo::circleGoOff() {
  m.leaveFor(11, 1, true);
}

// --- taps ---

void BathRoom_Zorbo::carry(std::string_view copy, std::string_view label) {
  playEffects("click");
  m.carryCopy(copy, label);
  // pick sets hand labels of its own after calling carry, so that this line does not replace them.
  if (giveToAlien) m.to("hand1", "giveToAlien");
}

// Returns true only when the carried copy was accepted. Dalien2 makes two trips, and the hand
// tells them apart: dropAlien_BT goes with hitAlien, dropAlienOnFloor_BT with hitAlien1. The
// bubble and the hand are tested first, because the accepted drop resets them.
bool BathRoom_Zorbo::drop(const std::string& name) {
  const std::string carried = carriedName();
  auto* screenAlien = m.clip("screen.alien");
  if (carried == "Dalien2" && name == "hitAlien" && m.handAt("dropAlien_BT")) {
    m.handTo1();
    m.removeDragObject();
    m.updateScoreBar();
    if (screenAlien) screenAlien->gotoAndStop("normal");
    m.currentBaby = screenAlien;
    m.setDemand("hello", 5);
  } else if (carried == "Dalien2" && name == "hitAlien1" && m.handAt("dropAlienOnFloor_BT") &&
             m.bubbleAsks("alien")) {
    m.removeDragObject();
    m.updateScoreBar();
    resetHint();
    m.takesTaps("hitAlien1", false);
    m.to("alien1", "normal");
    m.currentBaby = m.clip("alien1");
    m.show("waterDrop", true);
    heroine("normalLookingAtAlien");
    m.responseTime = 0;
    m.show("drop1", true);
    m.setDemand("shakeBody", 5);
  } else if (carried == "Dobj.brush" && name == "hitAlien" && m.bubbleAsks("brush")) {
    // pick turned hitBrush off. It comes on again only after the first brush request, because the
    // brush is asked for once more after the soap.
    if (bigBrushTeeth) m.takesTaps("hitBrush", true);
    m.removeDragObject();
    m.updateScoreBar();
    resetHint();
    if (bigBrushTeeth) {
      bigBrushTeeth = false;
      m.babyTo("teethWithBithBrush");
      playEffects("brushTeeth");
    } else {
      m.babyTo("brushingActivity");
    }
    heroine("normalLookBack");
  } else if (carried == "Dobj.teeth" && name == "hitAlien" && m.bubbleAsks("teeth")) {
    m.removeDragObject();
    m.updateScoreBar();
    resetHint();
    laughCnt = 0;
    m.babyTo("teeth");
    playEffects("brushTeeth");
    heroine("normalLookBack");
  } else if (carried == "Dliquid2" && m.handAt("dropLiquit_BT") &&
             m.currentDemand == "liquidActivity" && m.pointerOver("hitTub")) {
    // The target's name is not tested in this branch; the pointer over hitTub decides, together
    // with the demand name still held by the slot.
    m.takesTaps("hitTub", false);
    m.removeDragObject();
    m.updateScoreBar();
    resetHint();
    if (auto* pour = m.clip("liquidAnim")) {
      pour->setX(470);
      pour->setY(183);
      pour->gotoAndPlay(2);
    }
    m.babyTo("normalLookAtDown");
    heroine("normalLookBack");
  } else {
    return false;
  }
  return true;
}

bool BathRoom_Zorbo::pick(const std::string& name) {
  if (name == "hitAlien2" && m.handAt("pickAlien_BT")) {
    m.takesTaps("hitAlien1", true);
    m.takesTaps("hitAlien2", false);
    carry("Dalien2");
    // The same copy serves both trips: frame 1 for this one, frame 2 when the alien is lifted from
    // hitAlien.
    if (auto* copy = m.clip("Dalien2")) copy->gotoAndStop(1);
    m.to("alien2", "blank");
    m.to("hand1", "dropAlien_BT");
  } else if (name == "hitBrush" && m.bubbleAsks("brush")) {
    m.takesTaps("hitBrush", false);
    if (auto* brush = m.clip("screen.brush")) brush->gotoAndStop(2);
    carry("Dobj", "brush");
  } else if (name == "hitTeeth" && m.bubbleAsks("teeth")) {
    m.takesTaps("hitTeeth", false);
    if (auto* teeth = m.clip("teeth")) teeth->gotoAndStop(2);
    carry("Dobj", "teeth");
  } else if (name == "hitLiquid" && m.bubbleAsks("liquid")) {
    if (auto* liquid = m.clip("liquid")) liquid->gotoAndStop(2);
    carry("Dliquid2");
    m.to("hand1", "dropLiquit_BT");
  } else if (name == "hitSoap" && m.bubbleAsks("soap")) {
    ++soapCnt;
    if (auto* soap = m.clip("soap")) soap->gotoAndStop(2);
    // The first pick lifts soapCnt from 1 to 10, the value soapRub insists on, and sets the demand
    // for the rubAlien bubble. The reset runs before carry, so giveToAlien is already false and
    // carry leaves the hand alone.
    if (soapCnt == 1) {
      soapCnt = 10;
      m.to("tovi", "normal");
      m.responseTime = 0;
      resetHint();
      m.setDemand("hint_rubAlien", 5);
    }
    carry("Dobj", "soap");
  } else if (name == "hitAlien" && m.bubbleAsks("alien")) {
    m.takesTaps("hitAlien", false);
    m.show("screen.manyDrops", false);
    carry("Dalien2");
    if (auto* copy = m.clip("Dalien2")) copy->gotoAndStop(2);
    m.babyTo("blank");
    m.to("hand1", "dropAlienOnFloor_BT");
  } else if (name == "towel" && m.bubbleAsks("towel")) {
    if (auto* towel = m.clip("towel")) towel->gotoAndStop(2);
    m.to("tovi", "normal");
    m.responseTime = 0;
    resetHint();
    // towelRub counts on the same waterTimer as soapRub and tests it for exactly 3, so a start at
    // 3 or more would miss the test.
    waterTimer = 0;
    dropCount = 0;
    m.setDemand("hint_rubAlienWithTowel", 5);
    m.show("drop1", true);
    carry("Dobj", "towel");
  } else {
    return false;
  }
  return true;
}

// Handles presses made with nothing in hand. True means the press is used up, even where nothing
// happens, as on a circle that has not reached "end".
bool BathRoom_Zorbo::clickActivity(const std::string& name) {
  if (m.dragObject) return false;
  if (name == "hitShower" && m.bubbleAsks("shower") && m.handAt("clickShower_bt")) {
    // The reset also sends the hand away from clickShower_bt, so a quick second press fails the
    // test above until actHint has run again.
    resetHint();
    m.updateScoreBar();
    m.babyTo("normal");
    auto* tap = m.clip("tap");
    if (tap && tap->currentFrame() == 1) {
      heroine("normalLookBack");
      tap->gotoAndStop(2);
      if (auto* turn = m.clip("tap.tap")) turn->gotoAndPlay(2);
    } else if (tap) {
      heroine("normal");
      tap->gotoAndStop(1);
      if (auto* drops = m.clip("drops")) drops->gotoAndStop(1);
      playEffects("stopShower");
      // soapRub sets isFoam. The first closing of the tap finds it false and goes on to the
      // liquid; the closing after the soap finds it true, clears it and goes on to the towel.
      if (isFoam) {
        isFoam = false;
        m.setDemand("towelActivity", 5);
      } else {
        m.setDemand("liquidActivity", 5);
      }
    }
  } else if (name == "hitAlien" && m.handAt("clickFoam_BT")) {
    m.handTo1();
    m.updateScoreBar();
    heroine("normalLookBack");
    if (auto* foam = m.clip("bubbles")) foam->gotoAndPlay("disappear");
  } else if (name == "hitCircle") {
    const auto* icon = m.clip("btnCircle");
    if (!icon || icon->currentLabel() != "end") return true;
    Zorbo::currentLevel = 10;
    m.updateScoreBar();
    if (auto* run = m.clip("btnCircle")) run->gotoAndPlay("return");
    playEffects("stopHighlight");
  } else {
    return false;
  }
  return true;
}

// --- the rubs ---

void BathRoom_Zorbo::onMove(engine::MouseEvent&) {
  if (M::stopsHere()) return;
  // carriedName joins the copy and its label with a dot, so soap and towel differ although both
  // are carried as Dobj.
  const std::string carried = carriedName();
  if (carried == "Dobj.soap") soapRub();
  if (carried == "Dobj.towel") towelRub();
}

// Every fifth move over hitAlien advances the foam one frame, and each frame short of "end" adds
// one to dropCount. At four the rub is done: from zeroed counters that is 4 x 5 = 20 moves.
void BathRoom_Zorbo::soapRub() {
  auto* foam = m.clip("bubbles");
  if (!foam || !m.pointerOver("hitAlien") || foam->currentLabel() == "end" || soapCnt != 10 ||
      !m.bubbleAsks("rubAlien"))
    return;
  // A counted rub takes back the heroine's impatience and returns both figures to rest.
  m.toviHintCalled = false;
  heroine("normal");
  m.babyTo("normal");
  if (++waterTimer == 5) {
    foam->gotoAndStop(foam->currentFrame() + 1);
    if (foam->currentLabel() != "end") ++dropCount;
    waterTimer = 0;
  }
  if (dropCount != 4) return;
  m.removeDragObject();
  m.updateScoreBar();
  resetHint();
  activityName = "brush";
  m.setDemand("randomAct", 5);
  if (auto* soap = m.clip("soap")) soap->gotoAndStop(1);
  isFoam = true;
}

// Every third move over waterDrop advances the drips one frame; moves elsewhere do not count.
void BathRoom_Zorbo::towelRub() {
  if (!m.bubbleAsks("rubTowel")) return;
  auto* drips = m.clip("waterDrop");
  if (!drips) return;
  if (m.pointerOver("waterDrop")) {
    m.toviHintCalled = false;
    m.to("alien1", "normal");
    heroine("normal");
    if (++waterTimer == 3) {
      waterTimer = 0;
      drips->gotoAndStop(drips->currentFrame() + 1);
    }
  }
  // Tested outside the hover check, so the rub ends on the move that reaches "end" or on a later
  // one, wherever the pointer is. Removing the copy then keeps onMove from coming back here.
  if (drips->currentLabel() != "end") return;
  m.removeDragObject();
  if (auto* towel = m.clip("towel")) towel->gotoAndStop(1);
  resetHint();
  m.setDemand("toviSays_lookFresh", 5);
}

}  // namespace zorbo
