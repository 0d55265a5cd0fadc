/*
 * Runs the parcel and alien story by the heroine's bed, in visits chosen by
 * Zorbo::currentStep3Level, as a chain of demands. The scheduler hands the current demand to
 * nextActivity, which starts a clip, moves the guiding hand or opens a bubble. The clip's closing
 * call, or a tap accepted by dropRules, clickActivity or curtainTap, then leads to the next
 * demand. The labels of the hand and the bubble are shared state that decides which taps count, so
 * a step must leave both as the next one expects. onEnter drives the timers, the impatience
 * ladders and the check that completes the cutter strokes followed by onMove.
 */
#include "games/zorbo/levels/Step3_Zorbo.h"

#include "engine/runtime/Runtime.h"
#include "games/common/levels/SceneLookup.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/levels/story/StoryOrder.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

namespace {

using SC = SoundController_Zorbo;
using M = machinery::ActivityMachinery;
using common::levels::takesTaps;

// The scene's own cues; the ladders' cues are the machinery's.
const machinery::CueTable kCues = {
    {"laugh", {SC::SOUND_TOVI_LAUGH, true}},
    {"coughing", {SC::SOUND_TOVI_COUGH, true}},
    {"scared", {SC::SOUND_TOVI_SCARED, true}},
    {"shocked", {SC::SOUND_TOVI_SHOCKED, true}},
    {"boxPush", {SC::SOUND_BOX_PUSH, true}},
    {"trying", {SC::SOUND_TRYING, true}},
    {"scissor", {SC::SOUND_SCISSOR, true}},
    {"stopScissor", {SC::SOUND_SCISSOR, false}},
    {"boxCutting", {SC::SOUND_BOX_CUT, true}},
    {"alienScared", {SC::SOUND_ALIENSCARED, true}},
    {"collied_alien", {SC::SOUND_HITTABLE, true}},
    {"alienNegative", {SC::SOUND_ALIEN_NEGATIVE, true}},
    {"birdFlying", {SC::SOUND_BIRDFLYING, true}},
    {"stopBirdFlying", {SC::SOUND_BIRDFLYING, false}},
    {"magicRays", {SC::SOUND_POWER_THROW, true}},
    {"stopmagicRays", {SC::SOUND_POWER_THROW, false}},
    {"playingWithToy", {SC::SOUND_PLAY_WITH_TOY, true}},
    {"stopPlayingWithToy", {SC::SOUND_PLAY_WITH_TOY, false}},
    {"alienLaugh", {SC::SOUND_ALIEN_LAUGH, true}},
    {"toviSays_whoYou", {SC::SOUND_TOVI_WHOAREYOU, true}},
    {"toviSays_dontUnderstand", {SC::SOUND_TOVI_ICANTUNDERSTAND, true}},
    {"alienTalk", {SC::SOUND_ALIENTALK, true}},
    {"ideaBubble", {SC::SOUND_IDEA_BUBBLE, true}},
    {"youAreAlien", {SC::SOUND_YOUAREALIEN, true}},
    {"toviSays_name_u_blix", {SC::SOUND_TOVI_NAME_U_BLIX, true}},
    {"toviSays_treateYou", {SC::SOUND_TOVI_LETMETREATWOUND, true}},
    {"toviSays_lookFine", {SC::SOUND_TOVI_URWOUNDHAVEHEALED, true}},
    {"alienNo", {SC::SOUND_ALIEN_NO, true}},
    {"curtain", {SC::SOUND_CURTAIN, true}},
    {"spark", {SC::SOUND_SPARK, true}},
    {"clap", {SC::SOUND_CLAPONE, true}},
    {"stop_clap", {SC::SOUND_CLAPONE, false}},
    {"jump", {SC::SOUND_JUMP, true}},
    {"drop", {}},
};

// The heroine's ladder: from a resting label to "watch" and on; behind her
// bed the same steps on the bed's labels.
constexpr std::string_view kHeroineStarts[] = {"normal", "normalLookingAtAlien"};
// A rung holds the label she is on, the label she goes to and the cue played on the way. Tense and
// sobbing lead to each other, so while the hint stays open she swings between them; the bed labels
// do the same among themselves.
constexpr common::levels::Rung kHeroineRungs[] = {{"watch", "tense", "tense"},
                                                  {"tense", "sobbing", "sobbing"},
                                                  {"sobbing", "tense", "tense"},
                                                  {"normalWithBed", "watchWithBed", "watch"},
                                                  {"watchWithBed", "tenseWithBed", "tense"},
                                                  {"tenseWithBed", "sobbingWithBed", "sobbing"},
                                                  {"sobbingWithBed", "tenseWithBed", "tense"}};
constexpr M::Stopper kHeroineStoppers[] = {
    {"watch", "stopWatch"}, {"tense", "stopTense"}, {"sobbin", "stopSobbing"}};

// Clips reach these methods by the quoted name, so a renamed method must keep its string unless
// the clips change too.
constexpr common::levels::LevelCall<Step3_Zorbo> kCalls[] = {
    {"afterPushingBox", &Step3_Zorbo::afterPushingBox},
    {"afterToviShift", &Step3_Zorbo::afterToviShift},
    {"afterOpenBox", &Step3_Zorbo::afterOpenBox},
    {"afterCuttingBox", &Step3_Zorbo::afterCuttingBox},
    {"boxZooming", &Step3_Zorbo::boxZooming},
    {"boxCuttingAnimation", &Step3_Zorbo::boxCuttingAnimation},
    {"afterAlienComeOut", &Step3_Zorbo::afterAlienComeOut},
    {"afterHide", &Step3_Zorbo::afterHide},
    {"afterHideBehind", &Step3_Zorbo::afterHideBehind},
    {"afterLookingAtEachOther", &Step3_Zorbo::afterLookingAtEachOther},
    {"afterAlienRunAway", &Step3_Zorbo::afterAlienRunAway},
    {"afterCollied", &Step3_Zorbo::afterCollied},
    {"afterBirdAnim", &Step3_Zorbo::afterBirdAnim},
    {"afterExp", &Step3_Zorbo::afterExp},
    {"lookOnToy", &Step3_Zorbo::lookOnToy},
    {"afterMagic", &Step3_Zorbo::afterMagic},
    {"afterPlayingWithtoy", &Step3_Zorbo::afterPlayingWithtoy},
    {"afterPutToy", &Step3_Zorbo::afterPutToy},
    {"afterToviTalk", &Step3_Zorbo::afterToviTalk},
    {"afterAlienTalk", &Step3_Zorbo::afterAlienTalk},
    {"showIdeaBubble", &Step3_Zorbo::showIdeaBubble},
    {"afterIdea", &Step3_Zorbo::afterIdea},
    {"afterTVTransition", &Step3_Zorbo::afterTVTransition},
    {"afterAlienHappy", &Step3_Zorbo::afterAlienHappy},
    {"afterHandleAidBox", &Step3_Zorbo::afterHandleAidBox},
    {"afterCutsDisappear", &Step3_Zorbo::afterCutsDisappear},
    {"afterShockedExp", &Step3_Zorbo::afterShockedExp},
    {"afterLookFine", &Step3_Zorbo::afterLookFine},
    {"afterHighFive", &Step3_Zorbo::afterHighFive},
    {"ShowLevelUp", &Step3_Zorbo::ShowLevelUp},
    {"actHint", &Step3_Zorbo::actHint},
};

// Of these the script itself touches actCnt and laughCnt, and only to zero them just before it
// sends a clip to a label such as "sadWithThink" or "talk_Garbage".
constexpr machinery::SceneCounter<Step3_Zorbo> kCounters[] = {
    {"actCnt", &Step3_Zorbo::actCnt},
    {"laughCnt", &Step3_Zorbo::laughCnt},
    {"laughCnt2", &Step3_Zorbo::laughCnt2},
    {"loopCnt5", &Step3_Zorbo::loopCnt5},
    {"loopCnt10", &Step3_Zorbo::loopCnt10}};

void showCursor(bool visible) {
  engine::Runtime::current().pointer().setCursorVisible(visible);
}

}  // namespace

Step3_Zorbo::Step3_Zorbo() : ActivityScene("Step3_Zorbo", kCues, kCalls, kCounters) {}

void Step3_Zorbo::restartValues() {
  story::replayStatics(3, 2);
}

int Step3_Zorbo::currentSubLevel() const {
  return Zorbo::currentStep3Level;
}

// --- clips ---

// --- start ---

void Step3_Zorbo::init() {
  // The visit is fixed here for the whole stay: afterTVTransition leaves with sub_, while
  // currentSubLevel reads the live static.
  sub_ = Zorbo::currentStep3Level;
  m.init();
  if (auto* hit = m.find("buttonsHit")) hit->setX(-1000);
  takesTaps(m.find("stand"), false);
  takesTaps(m.find("duck"), false);
  m.to("duck", "blank");
  // Each of these areas is switched on by the step that needs it, such as hitt1 and hitt2 when the
  // cutter is picked up, so an early tap finds nothing.
  for (const char* off : {"hitPlaceKeepTovi", "toviboxHit2", "dropBothHit", "hitt1", "hitt2",
                          "hitt3", "hitt4", "curtain"})
    takesTaps(m.find(off), false);
  for (const char* arrow : {"arrow", "arrow2"})
    if (auto* a = m.find(arrow)) a->setVisible(false);
  // Visit 1 begins with the heroine and her parcel. Any other value gets the later layout, with
  // tovi4 and alien1 already on stage and the parcel gone.
  if (sub_ == 1) {
    for (const char* name : {"duck", "blackOut", "alien1", "alien2", "alien3", "alien4", "tovi1",
                             "tovi2", "tovi3", "tovi4", "tovi5", "box", "tovi6", "boxZoom"})
      m.to(name, "blank");
    m.to("tovi1", "pushingBox");
    m.currentBaby = m.clip("tovi1");
    demand("popup", 7);
  } else {
    for (const char* name : {"blackOut", "alien2", "alien3", "tovi1", "tovi2", "tovi3", "tovi5",
                             "alien4", "tovi6", "boxZoom"})
      m.to(name, "blank");
    m.to("tovi4", "normalLookingAtAlien");
    m.to("alien1", "normal");
    m.currentBaby = m.clip("tovi4");
    m.to("box", "blank");
    demand("toviSays_chil", 5);
  }
  m.responseTime = 0;
}

// --- per tick ---

void Step3_Zorbo::onEnter(engine::Event&) {
  // Once the level is over only the big hand is moved out of sight; no timer or ladder of this
  // scene runs any more.
  if (Zorbo::levelup) {
    if (auto* hand = m.find("bighand")) {
      hand->setX(-300);
      hand->setVisible(false);
    }
    return;
  }
  if (Zorbo::Paused) return;
  m.showScore_C();
  m.hintStep();
  m.cursorStep();
  // The order matters: babyReaction counts responseTime, which alienReaction then reads. The
  // stoppers follow both, so they judge the label just set and a fresh "tense" keeps its sound.
  babyReaction();
  alienReaction();
  stopBabyReaction();
  stopAlienReaction();
  m.carriedStep();
  m.schedulerStep();
  m.clockStep();
  // The flag was down at the top of this tick, so one of the steps above has raised it. This path
  // therefore runs once; later ticks take the early return.
  if (Zorbo::levelup) {
    timeOutForm();
    return;
  }
  cutterCheck();
}

// The clock has run out: the carried copy is parked and the cursor leaves.
void Step3_Zorbo::timeOutForm() {
  // The machinery's own remove is called, not this class's wrapper, because the wrapper would show
  // the big hand again and hide the cursor.
  m.removeDragObject();
  canPick = false;
  // The lose screen may have discarded the level with its parts already.
  if (numChildren() > 0) {
    if (auto* hand = m.find("bighand")) {
      hand->setX(-300);
      hand->setVisible(false);
    }
  }
  showCursor(true);
}

void Step3_Zorbo::babyReaction() {
  auto* tovi = m.currentBaby;
  // Until the hint is open and the wait is over, this only counts. After a reaction the count
  // restarts at 1: with a step of 50, the next 49 ticks bring it to 50 and the 50th climbs a rung.
  if (!tovi || !m.toviHintCalled || m.responseTime < m.values().impatienceStep) {
    ++m.responseTime;
    return;
  }
  const std::string label = tovi->currentLabel();
  const auto cue = [this](const std::string& c) { playEffects(c); };
  if (label == "normal" || label == "normalLookingAtAlien") {
    tovi->gotoAndStop("watch");
    playEffects("watch");
  } else if (common::levels::climb(tovi, kHeroineRungs, cue) &&
             label.find("WithBed") != std::string::npos) {
    // The label was read before the climb, so the very first rung behind the bed, from
    // "normalWithBed", already sets the bed's frame.
    if (auto* bed = m.clip("bed")) bed->gotoAndStop(2);
  }
  m.responseTime = 1;
}

void Step3_Zorbo::alienReaction() {
  // The heroine's ladder has already counted this tick, so the alien turns
  // 50 ticks after the bubble opened, as she would.
  if (!currentAlien || !alienHintCalled || m.responseTime <= m.values().impatienceStep) return;
  // The count is not reset here, so the test above can stay true on later ticks. By then the alien
  // has left its resting labels, and the cue plays once.
  const std::string label = currentAlien->currentLabel();
  if (label == "normal" || label == "normalLookingAtAlien") {
    currentAlien->gotoAndStop("tense");
    playEffects("alienTense");
  }
}

void Step3_Zorbo::stopBabyReaction() {
  m.stopReaction(m.currentBaby, kHeroineStoppers);
}

void Step3_Zorbo::stopAlienReaction() {
  if (!currentAlien) return;
  const std::string label = currentAlien->currentLabel();
  // On these labels the tense sound is left alone; on any other the stop cue is sent again on each
  // tick.
  if (label == "blank" || label == "sadWithThink" || label.find("tense") != std::string::npos)
    return;
  playEffects("stopAlienTense");
}

// --- the bubble ---

void Step3_Zorbo::showHint(const std::string& label, double x, double y) {
  m.setHintPos(x, y);
  // Only "tovi" mirrors the bubble. The scale is written for every label, so the mirroring does
  // not carry over to the next hint.
  if (auto* bubble = m.find("hint")) bubble->setScaleX(label == "tovi" ? -1 : 1);
  m.showHint(label);
}

// This also hands the bubble back to the heroine. A step that wants the alien to be the impatient
// one must set isAlienHint after the reset, as pickTovi does.
void Step3_Zorbo::resetHint() {
  m.resetHint();
  alienHintCalled = false;
  isAlienHint = false;
}

void Step3_Zorbo::actHint() {
  if (!m.bubbleOpen()) return;
  // One bubble serves both characters, so exactly one of them starts to lose patience, and
  // isAlienHint picks which.
  m.toviHintCalled = !isAlienHint;
  alienHintCalled = isAlienHint;
  // The hand for the aid box waits until the bubble is open, and clearing setHintHand makes it a
  // one-time order. The box can be picked up only with both hand and bubble in place.
  if (setHintHand == "aidBox") m.to("hand1", "toAidBox_s3");
  setHintHand.clear();
}

// --- the script ---

void Step3_Zorbo::nextActivity() {
  // A copy, because demand() and clear() change m.currentDemand while the branches run.
  const std::string d = m.currentDemand;
  if (d == "popup") {
    m.to("tovi1", "pushingBox");
    if (auto* push = m.clip("tovi1.baby")) push->gotoAndPlay(2);
  } else if (d == "shiftTovi") {
    m.to("hand1", "toTovi_s3");
  } else if (d == "thinkAboutBox") {
    m.to("tovi3", "thinkExp");
    showHint("thinkAboutBox", 514, 135);
    // This bubble asks for nothing the player can bring, so the next demand closes it again.
    demand("resetThinkBubble", 10);
  } else if (d == "resetThinkBubble") {
    resetHint();
    m.to("tovi3", "lookingAtBox2");
    demand("openBox", 5);
  } else if (d == "openBox") {
    m.to("hand1", "toBox_s3");
  } else if (d == "askForScissor") {
    m.to("tovi3", "normal");
    takesTaps(m.find("stand"), true);
    // Scissors and cutter come from the same stand, so the bubble's label decides which of them a
    // tap picks up.
    showHint("scissor", 514, 135);
  } else if (d == "askForCutter") {
    takesTaps(m.find("stand"), true);
    m.to("tovi3", "normal");
    m.responseTime = 0;
    showHint("cutter", 514, 135);
  } else if (d == "getHide") {
    m.to("tovi5", "hideBehind");
    if (auto* bed = m.clip("bed")) bed->gotoAndStop(2);
    // From here tovi5 is the heroine's clip. The ladder has to follow it, or the WithBed rungs
    // would never be reached.
    m.currentBaby = m.clip("tovi5");
  } else if (d == "lookAtEachOther") {
    m.to("alien2", "comeOut");
  } else if (d == "alienRunAway") {
    resetHint();
    m.to("box", "disappear");
    m.to("tovi5", "scared");
    m.to("alien2", "runAway");
  } else if (d == "magic") {
    m.to("alien3", "lookAtToy");
    demand("askForToy", 5);
  } else if (d == "askForToy") {
    isAlienHint = true;
    m.to("hand1", "toToy_s3");
  } else if (d == "pickToy") {
    m.to("hand1", "toToyPick_s3");
  } else if (d == "pickAlien") {
    isAlienHint = false;
    // The area stays off until the alien is lifted, when attachDragObject opens it as the drop
    // target.
    takesTaps(m.find("putAlienHit"), false);
    showHint("alien", 355, 131);
  } else if (d == "pickTovi") {
    m.currentDemand.clear();
    isAlienHint = true;
    showHint("tovi", 308, 239);
  } else if (d == "toviSays_howdid") {
    m.to("tovi4", "talk_HowDid");
  } else if (d == "alienSays_Garbage") {
    laughCnt = 0;
    m.to("alien1", "talk_Garbage");
  } else if (d == "toviSays_dontUnderstand") {
    m.to("tovi4", "talk_DontUnderstand");
  } else if (d == "AlienSad") {
    actCnt = 0;
    m.to("alien1", "sadWithThink");
  } else if (d == "clickAlienForTV") {
    m.to("hand1", "pokeAlien_s3");
  } else if (d == "toviSays_chil") {
    m.to("tovi4", "talk_chil");
  } else if (d == "toviSays_nameuBlix") {
    m.to("tovi4", "talk_nameUBlix");
  } else if (d == "alienHappy") {
    m.to("alien1", "happilyJumping");
  } else if (d == "toviSays_treatYou") {
    m.to("tovi4", "talk_treatYou");
  } else if (d == "pickAidBox") {
    m.to("tovi4", "normal");
    setHintHand = "aidBox";
    showHint("aidBox", 543, 169);
  } else if (d == "openAidBox") {
    m.to("tovi4", "openAidBox");
  } else if (d == "alienSays_no") {
    m.to("alien1", "talk_no");
  } else if (d == "alien_askWindow") {
    // The later visit names its alien only here, so this is where the alien's own impatience can
    // begin for alien1.
    currentAlien = m.clip("alien1");
    isAlienHint = true;
    takesTaps(m.find("toviboxHit2"), true);
    takesTaps(m.find("toviscissorHit"), false);
    takesTaps(m.find("boxHit"), false);
    showHint("pickBoth", 724, 231);
  } else if (d == "cureingCutsAnimation") {
    m.to("alien4", "cutsGetDisappear");
  } else if (d == "toviSays_Alright") {
    m.to("tovi6", "toviSays_LookAlright");
  } else if (d == "giveHighfive") {
    m.currentDemand.clear();
    m.to("tovi6", "highFive");
    // The alien's separate clip goes blank for the high five; afterHighFive brings it back
    // laughing.
    m.to("alien4", "blank");
  }
}

void Step3_Zorbo::afterPushingBox() {
  m.to("tovi1", "blank");
  if (auto* box = m.clip("box")) box->gotoAndStop(1);
  m.to("tovi2", "lookingAtBox");
  demand("shiftTovi", 4);
}

void Step3_Zorbo::afterToviShift() {
  m.to("tovi2", "blank");
  // The heroine is spread over several clips, the old one blanked as the next appears. currentBaby
  // has to move along, or the ladder would act on a blank clip.
  m.currentBaby = m.clip("tovi3");
  m.to("tovi3", "lookingAtBox2");
  demand("thinkAboutBox", 5);
}

void Step3_Zorbo::afterOpenBox() {
  m.to("tovi3", "lookingAtBox2");
  if (auto* box = m.clip("box")) box->gotoAndStop(1);
  demand("askForScissor", 4);
}

void Step3_Zorbo::afterCuttingBox() {
  m.to("tovi3", "normal");
  if (auto* box = m.clip("box")) {
    box->gotoAndStop(2);
    box->setVisible(true);
  }
  demand("askForCutter", 5);
}

// The close-up stops at "mid" (a cut is armed) and at "end" (the parcel opens).
void Step3_Zorbo::boxZooming() {
  auto* zoom = m.clip("boxZoom");
  if (!zoom) return;
  if (zoom->currentLabel() == "mid") {
    // Arming waits until the zoom reaches "mid"; before that onMove ignores the cutter already in
    // hand.
    cutterAct = true;
    if (auto* a = m.find("arrow")) a->setVisible(true);
  } else if (zoom->currentLabel() == "end") {
    m.to("tovi3", "normal");
    zoom->gotoAndStop("blank");
    m.to("box", "open");
  }
}

// The cut animation stops after each stroke: after the first the cutter is
// carried again for the second; after the second the close-up goes.
void Step3_Zorbo::boxCuttingAnimation() {
  auto* screen = m.clip("boxZoom.screen");
  if (!screen) return;
  if (screen->currentLabel() == "act1") {
    takesTaps(m.find("hitt1"), false);
    takesTaps(m.find("hitt2"), false);
    // cutterCheck disarmed the cut and took the cutter away after the first stroke, so both are
    // restored here. The second stroke runs from hitt3 to hitt4.
    cutterAct = true;
    if (auto* a = m.find("arrow2")) a->setVisible(true);
    m.attachDragObject("Dcutter2", "");
    takesTaps(m.find("hitt3"), true);
    takesTaps(m.find("hitt4"), true);
  } else if (screen->currentLabel() == "act2") {
    takesTaps(m.find("hitt3"), false);
    takesTaps(m.find("hitt4"), false);
    if (auto* zoom = m.clip("boxZoom")) zoom->gotoAndPlay("disappear");
  }
}

void Step3_Zorbo::afterAlienComeOut() {
  m.to("alien2", "scared");
}

void Step3_Zorbo::afterHide() {
  m.to("tovi3", "blank");
  m.to("tovi5", "scared");
  demand("getHide", 5);
}

void Step3_Zorbo::afterHideBehind() {
  m.to("tovi5", "normalWithHide");
  demand("lookAtEachOther", 5);
}

void Step3_Zorbo::afterLookingAtEachOther() {
  m.to("alien2", "scared");
  demand("alienRunAway", 5);
}

void Step3_Zorbo::afterAlienRunAway() {
  m.to("alien2", "blank");
  m.to("alien3", "getCollied");
  // The alien goes on as alien3 after running out of the parcel, and its ladder must watch the new
  // clip.
  currentAlien = m.clip("alien3");
}

void Step3_Zorbo::afterCollied() {
  m.to("alien3", "birdAnim");
}

void Step3_Zorbo::afterExp() {
  playEffects("stopLaugh");
  m.to("tovi5", "normalWithBed");
  m.responseTime = 0;
}

void Step3_Zorbo::afterBirdAnim() {
  playEffects("stopBirdFlying");
  m.to("alien3", "tiered");
  demand("magic", 6);
}

void Step3_Zorbo::lookOnToy() {
  m.to("tovi5", "normalWithBed");
  m.to("alien3", "lookAtToy2");
  m.loopCnt = 0;
}

void Step3_Zorbo::afterMagic() {
  if (auto* loop = m.clip("alien3.alien")) loop->gotoAndPlay("Loop");
  m.to("tovi5", "normalWithBed");
  // No bubble opens for this wish, so the flags that actHint would set are written by hand. They
  // make the alien, not the heroine, the one who grows impatient.
  m.toviHintCalled = false;
  alienHintCalled = true;
  isAlienHint = true;
  demand("pickToy", 5);
}

void Step3_Zorbo::afterPlayingWithtoy() {
  m.to("hand1", "toToviWithBed_s3");
}

void Step3_Zorbo::afterPutToy() {
  m.to("alien3", "normal5");
  m.to("tovi5", "normalWithBed");
  demand("pickAlien", 5);
}

void Step3_Zorbo::afterToviTalk() {
  auto* tovi = m.clip("tovi4");
  if (!tovi) return;
  // Her label tells which line has ended. The branch names the next demand and the shared tail
  // schedules it: after "talk_HowDid" comes alienSays_Garbage with a wait of 7. A new line needs
  // its own branch, since without one the tail schedules the current demand again.
  const std::string label = tovi->currentLabel();
  if (label == "talk_HowDid") {
    tovi->gotoAndStop("normalLookingAtAlien");
    m.currentDemand = "alienSays_Garbage";
  } else if (label == "talk_DontUnderstand") {
    tovi->gotoAndStop("normalLookingAtAlien");
    m.currentDemand = "AlienSad";
  } else if (label == "talk_chil") {
    tovi->gotoAndStop("thinkExp");
    m.currentDemand = "toviSays_nameuBlix";
  } else if (label == "talk_nameUBlix") {
    tovi->gotoAndStop("normalLookingAtAlien");
    m.currentDemand = "alienHappy";
  } else if (label == "talk_treatYou") {
    tovi->gotoAndStop("normalLookingAtAlien");
    m.currentDemand = "pickAidBox";
  }
  m.responseTime = 0;
  demand(m.currentDemand, 7);
}

void Step3_Zorbo::afterAlienTalk() {
  auto* alien = m.clip("alien1");
  if (!alien) return;
  // The first label belongs to visit 1 and the second to the later visit, so one handler carries
  // both stories on.
  const std::string label = alien->currentLabel();
  if (label == "talk_Garbage") {
    alien->gotoAndStop("normal");
    demand("toviSays_dontUnderstand", 6);
  } else if (label == "pointToWindow") {
    alien->gotoAndStop("normal");
    m.to("tovi4", "normalLookingAtAlien");
    // Picking up the aid box hid it on the shelf; it is put back before the alien asks for the
    // window.
    if (auto* box = m.find("shelf.shelf.Aidbox")) box->setVisible(true);
    demand("alien_askWindow", 6);
  }
}

void Step3_Zorbo::showIdeaBubble() {
  m.to("alien1", "thinking");
}

void Step3_Zorbo::afterIdea() {
  m.to("alien1", "normal");
  demand("clickAlienForTV", 5);
}

void Step3_Zorbo::afterTVTransition() {
  // The clip may end after the clock has run out; the level is then not left from here.
  if (m.levelTime <= 0) return;
  takesTaps(m.find("Aidbox"), false);
  m.leaveFor(3, sub_);
}

void Step3_Zorbo::afterAlienHappy() {
  m.to("alien1", "normal");
  demand("toviSays_treatYou", 5);
}

void Step3_Zorbo::afterHandleAidBox() {
  m.to("tovi4", "normalwithOpenAidBox");
  demand("alienSays_no", 5);
}

void Step3_Zorbo::afterCutsDisappear() {
  m.to("alien4", "normalWithoutCuts");
  m.to("tovi6", "shockedExp_2");
  playEffects("shocked");
}

void Step3_Zorbo::afterShockedExp() {
  m.to("tovi6", "normalLookingAtAlien");
  m.responseTime = 0;
  demand("toviSays_Alright", 5);
}

void Step3_Zorbo::afterLookFine() {
  m.to("tovi6", "normal");
  demand("giveHighfive", 5);
}

void Step3_Zorbo::afterHighFive() {
  m.to("tovi6", "laughHeart");
  playEffects("laugh");
  m.to("alien4", "laughInFront");
  if (auto* bar = m.clip("gameBar")) bar->gotoAndStop(100);
}

void Step3_Zorbo::ShowLevelUp() {
  m.ShowLevelUp();
}

// The panel's next button, the chapter's total written: the living room's
// intro, with the level map's flags set for the second chapter.
void Step3_Zorbo::chapterEnd() {
  Zorbo::startLevel2 = true;
  Zorbo::currentLevelStart = "step2";
  if (Zorbo* g = m.game()) story::nextChapter(*g, 3, 2);
}

// --- taps ---

void Step3_Zorbo::onDown(engine::MouseEvent& e) {
  const auto pressed = m.press(e);
  if (!pressed) return;
  const std::string& name = *pressed;
  // Panel taps are read before the levelup test, because the panel is used once the level is over.
  // Everything below is play and stops with it.
  if (m.panelTap(name) || Zorbo::levelup) return;
  // The curtain is served before the flying test, so a tap on it counts even while a copy is on
  // its way back.
  if (name == "curtain") curtainTap();
  if (m.flying()) return;
  if (m.dragObject) dropRules(m.dragObject->name());
  // A rule that accepts the drop removes the copy, which is why the pointer is tested again. A
  // copy still in hand was refused, and if it has a home it starts back there.
  if (m.dragObject && m.targetObject) m.setTweenValue();
  if (M::filtered(name)) return;
  clickActivity(name);
  if (m.canPick()) attachDragObject(name);
}

void Step3_Zorbo::curtainTap() {
  // The DBoth rule leaves this mark when the pair is put down. The demand set at the end replaces
  // it, so the curtain opens and scores once.
  if (m.currentDemand != "fr_curtain") return;
  if (auto* hand = m.clip("hand1")) hand->gotoAndStop(1);
  takesTaps(m.find("curtain"), false);
  if (auto* opening = m.clip("curtain.curtain2")) opening->gotoAndPlay(2);
  m.updateScoreBar();
  m.to("tovi6", "normalLookingAtAlien");
  demand("cureingCutsAnimation", 5);
}

void Step3_Zorbo::removeDragObject() {
  m.removeDragObject();
  if (auto* hand = m.find("bighand")) {
    // The big hand takes over from the copy at the pointer's own place, so it does not first show
    // up where it was last left.
    const engine::Point at = common::levels::pointerIn(*this);
    hand->setX(at.x);
    hand->setY(at.y);
    hand->setVisible(true);
  }
  showCursor(false);
}

// A branch makes all its tests before it changes anything, so a refused drop leaves hand, bubble
// and copy as they were. Dcutter2 has no rule here, because cutterCheck takes it away after a
// stroke.
void Step3_Zorbo::dropRules(const std::string& copy) {
  const auto handToOne = [this] {
    if (auto* hand = m.clip("hand1")) hand->gotoAndStop(1);
  };
  if (copy == "Dscissor") {
    if (!m.pointerOver("toviscissorHit") || !m.bubbleAsks("scissor")) return;
    takesTaps(m.find("toviscissorHit"), false);
    resetHint();
    m.updateScoreBar();
    removeDragObject();
    m.to("tovi3", "toviCuttingBox");
    if (auto* box = m.find("box")) box->setVisible(false);
    takesTaps(m.find("stand"), false);
  } else if (copy == "Dduck2") {
    if (!m.pointerOver("alienHit") || !m.handAt("toAlien_s3")) return;
    handToOne();
    m.updateScoreBar();
    removeDragObject();
    actCnt = 0;
    m.to("alien3", "playWithToy");
    playEffects("alienLaugh");
  } else if (copy == "Dalien2") {
    if (!m.handAt("putAlien_s3") || !m.bubbleAsks("alien") || !m.copyOverlaps("putAlienHit"))
      return;
    handToOne();
    m.updateScoreBar();
    removeDragObject();
    resetHint();
    currentAlien = m.clip("alien1");
    m.to("alien1", "normal");
    m.to("tovi5", "normalWithBed");
    m.responseTime = 0;
    demand("pickTovi", 5);
    // The drop target now becomes a tap target at the alien's new place: clickActivity takes the
    // poke that leads to the TV through this same area.
    if (auto* hit = m.find("putAlienHit")) {
      hit->setX(484);
      hit->setY(408);
    }
  } else if (copy == "Dtovi2") {
    if (!m.pointerOver("hitPlaceKeepTovi") || !m.handAt("putFloor_s3") || !m.bubbleAsks("tovi"))
      return;
    takesTaps(m.find("boxHit"), false);
    handToOne();
    m.updateScoreBar();
    m.to("alien1", "normal");
    resetHint();
    removeDragObject();
    m.to("tovi5", "blank");
    m.to("tovi4", "normal");
    isAlienHint = false;
    demand("toviSays_howdid", 5);
  } else if (copy == "DAidbox2") {
    if (!m.pointerOver("toviboxHit2") || !m.bubbleAsks("aidBox")) return;
    resetHint();
    m.updateScoreBar();
    removeDragObject();
    m.to("tovi4", "toviWithAidBox");
    demand("openAidBox", 5);
  } else if (copy == "DBoth") {
    if (!m.pointerOver("dropBothHit") || !m.handAt("dropBoth_s3")) return;
    takesTaps(m.find("dropBothHit"), false);
    handToOne();
    m.updateScoreBar();
    removeDragObject();
    m.to("alien4", "normal");
    m.to("tovi6", "normal");
    if (auto* hand = m.clip("hand1")) hand->gotoAndStop(99);
    // Not scheduled: it marks the curtain as wanted.
    m.currentDemand = "fr_curtain";
    takesTaps(m.find("curtain"), true);
  }
}

void Step3_Zorbo::clickActivity(const std::string& name) {
  // A tap made while something is carried belongs to dropRules. Below, the hand's label is the
  // permission, and sending the hand to frame 1 withdraws it, so one prompt gives one score.
  if (m.dragObject) return;
  if (name == "toviHit" && m.handAt("toTovi_s3")) {
    if (auto* hand = m.clip("hand1")) hand->gotoAndStop(1);
    m.updateScoreBar();
    m.to("tovi2", "shiftLeft");
  } else if (name == "boxHit" && m.handAt("toBox_s3")) {
    takesTaps(m.find("boxHit"), false);
    if (auto* hand = m.clip("hand1")) hand->gotoAndStop(1);
    m.updateScoreBar();
    m.to("tovi3", "openBox");
    m.to("box", "blank");
  } else if (name == "toyHit" && m.handAt("toToy_s3")) {
    if (auto* hand = m.clip("hand1")) hand->gotoAndStop(1);
    m.updateScoreBar();
    resetHint();
    m.to("alien3", "magicAtToy");
  } else if (name == "toviHit2" && m.handAt("toToviWithBed_s3")) {
    if (auto* hand = m.clip("hand1")) hand->gotoAndStop(1);
    m.updateScoreBar();
    m.to("tovi5", "coughing");
  } else if (name == "putAlienHit" && m.handAt("pokeAlien_s3")) {
    if (auto* hand = m.clip("hand1")) hand->gotoAndStop(1);
    m.updateScoreBar();
    m.to("alien1", "pointingToTV");
  }
}

void Step3_Zorbo::carry(const char* copy) {
  m.attachDragObject(copy, "");
}

void Step3_Zorbo::attachDragObject(const std::string& name) {
  if (name == "stand" && m.currentDemand == "askForScissor" && m.bubbleAsks("scissor")) {
    playEffects("click");
    if (auto* hand = m.clip("hand1")) hand->gotoAndStop(1);
    // The bubble stays open while the scissors are carried, because the drop rule asks it again.
    carry("Dscissor");
    if (auto* stand = m.clip("stand")) stand->gotoAndStop(3);
    if (auto* shelf = m.clip("shelf")) shelf->gotoAndStop(1);
    m.to("shelf.shelf.stand", "blank");
  } else if (name == "stand" && m.bubbleAsks("cutter")) {
    playEffects("click");
    if (auto* stand = m.clip("stand")) stand->gotoAndStop(2);
    carry("Dcutter2");
    if (auto* hand = m.clip("hand1")) hand->gotoAndStop(1);
    // The cutter is used in the close-up and has no drop rule that would close the bubble, so it
    // is closed at pick-up.
    resetHint();
    m.to("tovi3", "normal");
    if (auto* zoom = m.clip("boxZoom")) zoom->gotoAndPlay(2);
    m.to("box", "blank");
    takesTaps(m.find("hitt1"), true);
    takesTaps(m.find("hitt2"), true);
  } else if (name == "toyHit" && m.handAt("toToyPick_s3")) {
    playEffects("click");
    carry("Dduck2");
    m.to("duck", "blank");
    // The Dduck2 rule tests this label, so moving the hand also permits the drop on the alien.
    m.to("hand1", "toAlien_s3");
  } else if (name == "alienHit" && m.bubbleAsks("alien")) {
    takesTaps(m.find("putAlienHit"), true);
    // The drop rule wants this label and the "alien" bubble together, so the bubble must not be
    // reset here.
    m.to("hand1", "putAlien_s3");
    carry("Dalien2");
    m.to("alien3", "blank");
  } else if (name == "toviHit2" && m.bubbleAsks("tovi")) {
    m.to("hand1", "putFloor_s3");
    carry("Dtovi2");
    if (auto* bed = m.clip("bed")) bed->gotoAndStop(1);
    m.to("tovi5", "blank");
    takesTaps(m.find("hitPlaceKeepTovi"), true);
  } else if (name == "Aidbox" && m.handAt("toAidBox_s3") && m.bubbleAsks("aidBox")) {
    playEffects("click");
    carry("DAidbox2");
    if (auto* box = m.find("shelf.shelf.Aidbox")) box->setVisible(false);
    if (auto* hand = m.clip("hand1")) hand->gotoAndStop(1);
  } else if ((name == "toviboxHit2" || name == "putAlienHit") && m.bubbleAsks("pickBoth")) {
    playEffects("stopAlienTense");
    m.to("hand1", "dropBoth_s3");
    carry("DBoth");
    m.to("alien1", "blank");
    m.to("tovi4", "blank");
    isAlienHint = false;
    // The DBoth rule tests only the hand and the drop area, so the bubble can close already.
    resetHint();
    takesTaps(m.find("toviboxHit2"), false);
    takesTaps(m.find("dropBothHit"), true);
  } else if (m.probe("D" + name)) {
    // The generic rule: the copy "D" + the name, its home the tapped clip.
    m.attachDragObject("D" + name, name, true);
  }
}

// --- the cutter ---

// A move with the button held while the cutter is carried crosses the cut
// points of the armed stroke in order; points crossed stay crossed.
void Step3_Zorbo::onMove(engine::MouseEvent& e) {
  if (!cutterAct || !e.buttonDown || !m.dragObject || m.dragObject->name() != "Dcutter2") return;
  auto* screen = m.clip("boxZoom.screen");
  if (!screen) return;
  const char* first = nullptr;
  const char* second = nullptr;
  // Frame 1 means that no stroke has been made, "act1" that the first is done. On other frames no
  // stroke is awaited and the move is ignored.
  if (screen->currentFrame() == 1) {
    first = "hitt1";
    second = "hitt2";
  } else if (screen->currentLabel() == "act1") {
    first = "hitt3";
    second = "hitt4";
  } else {
    return;
  }
  // The order of the points is enforced here. A pointer that meets hitt2 first changes nothing;
  // once it has crossed hitt1, a return to hitt2 completes the stroke. Neither flag is cleared
  // when the button is released, so the cut may be made in several moves.
  if (!hit_1 && !hit_2 && m.pointerOver(first)) hit_1 = true;
  if (hit_1 && !hit_2 && m.pointerOver(second)) hit_2 = true;
}

// Each tick: a stroke whose two points are crossed completes and counts.
void Step3_Zorbo::cutterCheck() {
  if (!cutterAct) return;
  auto* zoom = m.clip("boxZoom");
  auto* screen = m.clip("boxZoom.screen");
  if (!zoom || !screen || zoom->currentLabel() != "mid" || !hit_1 || !hit_2) return;
  const bool firstStroke = screen->currentFrame() == 1;
  if (!firstStroke && screen->currentLabel() != "act1") return;
  // Flags and arming are cleared before the animation starts, so the next tick cannot count the
  // same crossing twice. boxCuttingAnimation arms the second stroke; after that one it only closes
  // the zoom.
  hit_1 = hit_2 = false;
  cutterAct = false;
  if (auto* a = m.find(firstStroke ? "arrow" : "arrow2")) a->setVisible(false);
  if (firstStroke) {
    screen->gotoAndPlay(2);
  } else {
    screen->gotoAndPlay("cut2");
  }
  // The wrapper brings back the big hand while the cut plays; boxCuttingAnimation hands out the
  // cutter again if a second stroke is due.
  removeDragObject();
  m.updateScoreBar();
}

}  // namespace zorbo
