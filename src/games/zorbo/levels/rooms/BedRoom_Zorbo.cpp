/*
 * Plays three scenes of one room, chosen by scene: the alien's night, its morning and the
 * heroine's dream. init sets up the figures; from then on nextActivity, the callbacks in kCalls
 * and the taps pass control to one another through m.currentDemand, the bubble and hand1. The
 * night runs from the photo and the ball through toys and kisses to the music box, the lamp and
 * the stroking counted in onMove. currentBaby is the heroine in the dream and the alien otherwise,
 * so init has to run before anything that uses it.
 */
#include "games/zorbo/levels/BedRoom_Zorbo.h"

#include "games/common/levels/ScoreBar.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/levels/story/StoryOrder.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

namespace {

using SC = SoundController_Zorbo;
using M = machinery::ActivityMachinery;

// Values of Zorbo::currentBedroomLevel, copied into scene. init treats a value other than morning
// or dream as the night, while ladder compares with kNight itself.
constexpr int kNight = 2;
constexpr int kMorning = 3;
constexpr int kDream = 4;

// A false flag marks a cue that stops its sound. alienSleep and tovi_sleep name the same sound,
// and so do their two stop cues.
const machinery::CueTable kCues = {
    {"click", {SC::SOUND_CLICK, true}},
    {"laugh", {SC::SOUND_TOVI_LAUGH, true}},
    {"stopLaugh", {SC::SOUND_TOVI_LAUGH, false}},
    {"popupAppear", {SC::SOUND_POPUP_APPEAR, true}},
    {"textBarAppear", {SC::SOUND_TEXTBAR_APPEAR, true}},
    {"kiss", {SC::SOUND_KISS, true}},
    {"circle_icon", {SC::SOUND_CIRCLE_ICON, true}},
    {"highlight", {SC::SOUND_HIGHLIGHT, true}},
    {"ball", {SC::SOUND_BALL_TOSS, true}},
    {"wakeUp", {SC::SOUND_TOVI_WAKEUP_BLIX, true}},
    {"bathTime", {SC::SOUND_TOVI_ITSBATHINGTIME, true}},
    {"tovirSays_justDream", {SC::SOUND_TOVI_OHHITWASDREAM, true}},
    {"tovirSays_niceDream", {SC::SOUND_TOVI_REALLYNICEDREAM, true}},
    {"mosquito", {SC::SOUND_MOSQUITO, true}},
    {"stopMosquito", {SC::SOUND_MOSQUITO, false}},
    {"rays", {SC::SOUND_POWER_THROW, true}},
    {"stopRays", {SC::SOUND_POWER_THROW, false}},
    {"musicInstrument", {SC::SOUND_MUSIC_INSTRUMENT, true}},
    {"stop_musicInstrument", {SC::SOUND_MUSIC_INSTRUMENT, false}},
    {"alienSleep", {SC::SOUND_TOVI_SLEEP, true}},
    {"stopAlienSleep", {SC::SOUND_TOVI_SLEEP, false}},
    {"alienScared", {SC::SOUND_ALIENSCARED, true}},
    {"alienNo", {SC::SOUND_ALIEN_NO, true}},
    {"iconAppear", {SC::SOUND_ICONAPPEAR, true}},
    {"toyPlaying", {SC::SOUND_TOY, true}},
    {"stopToyPlaying", {SC::SOUND_TOY, false}},
    {"alienLaugh", {SC::SOUND_ALIEN_LAUGH, true}},
    {"notSlept", {SC::SOUND_NOTSLEPT, true}},
    {"alienTense", {SC::SOUND_ALIEN_TENSE, true}},
    {"stopAlienTense", {SC::SOUND_ALIEN_TENSE, false}},
    {"alien_breath", {SC::SOUND_ALIEN_BREATHING, true}},
    {"stop_Sleep", {SC::SOUND_ALIEN_BREATHING, false}},
    {"alien_yawn", {SC::SOUND_ALIEN_YAWN, true}},
    {"tovi_sleep", {SC::SOUND_TOVI_SLEEP, true}},
    {"stop_tovi_sleep", {SC::SOUND_TOVI_SLEEP, false}},
    {"watch", {SC::SOUND_WATCH, true}},
    {"stopWatch", {SC::SOUND_WATCH, false}},
    {"tense", {SC::SOUND_TENSE, true}},
    {"stopTense", {SC::SOUND_TENSE, false}},
    {"sobbing", {SC::SOUND_SOB, true}},
    {"stopSobbing", {SC::SOUND_SOB, false}},
    {"switch", {SC::SOUND_SWITCH, true}},
    // The fly-back's cue: no copy of the bedroom has a home.
    {"drop", {-1, true}},
};

// Most of these methods have no direct caller below and are reached by name, so a changed string
// cuts the scene off at that step. afterPlay is also called by kiss.
constexpr common::levels::LevelCall<BedRoom_Zorbo> kCalls[] = {
    {"actHint", &BedRoom_Zorbo::actHint},
    {"alienAskForPhoto", &BedRoom_Zorbo::alienAskForPhoto},
    {"photoDone", &BedRoom_Zorbo::photoDone},
    {"callCircle", &BedRoom_Zorbo::callCircle},
    {"nextCircleActivity", &BedRoom_Zorbo::nextCircleActivity},
    {"afterToviTalk", &BedRoom_Zorbo::afterToviTalk},
    {"afterPlay", &BedRoom_Zorbo::afterPlay},
    {"kissAnim", &BedRoom_Zorbo::kissAnim},
    {"afterKissIconAppear", &BedRoom_Zorbo::afterKissIconAppear},
    {"afterWakeUp", &BedRoom_Zorbo::afterWakeUp},
    {"afterToviWakeUp", &BedRoom_Zorbo::afterToviWakeUp},
    {"ShowLevelUp", &BedRoom_Zorbo::ShowLevelUp},
};

// Makes the counters reachable by name. The methods below only set laughCnt and laughCnt2 back to
// 0, before a new label or a panel step.
constexpr machinery::SceneCounter<BedRoom_Zorbo> kCounters[] = {
    {"laughCnt", &BedRoom_Zorbo::laughCnt},
    {"laughCnt2", &BedRoom_Zorbo::laughCnt2},
    {"loopCnt5", &BedRoom_Zorbo::loopCnt5}};

// The alien takes one step, from rest to tense; the heroine climbs her
// ladder from rest.
constexpr std::string_view kFromRest[] = {"normal"};
constexpr M::Stopper kAlienStops[] = {{"tense", "stopAlienTense"}};
constexpr M::Stopper kHeroineStops[] = {
    {"watch", "stopWatch"}, {"tense", "stopTense"}, {"sobbin", "stopSobbing"}};

// Where the bubble stands for each request (the mirrored ones included).
constexpr double kToyX = 180, kToyY = 133;
constexpr double kMirroredX = 620, kMirroredY = 135;
// Shared by the kiss request and by movingHand, the request for stroking.
constexpr double kKissX = 448, kKissY = 330;
constexpr double kDuckX = 196, kDuckY = 147;
// init puts the dream bubble here itself, without showHint, whose own place for mirrored labels is
// 620, 135.
constexpr double kDreamX = 572, kDreamY = 135;

// `hand1`'s frames pointing at the photo frame and at the ball.
constexpr int kHandToPhoto = 97;
// Also a guard: clickActivity accepts the ball only while the hand stands on this frame.
constexpr int kHandToBall = 98;

// Counted strokes: a full ten per step, three steps put the alien to sleep.
constexpr int kStrokesPerStep = 10;
// With ten strokes per step this makes 30 counted pointer moves in onMove.
constexpr int kStrokeSteps = 3;
// Only the first of the five counts as a success for the score bar.
constexpr int kKisses = 5;

}  // namespace

BedRoom_Zorbo::BedRoom_Zorbo() : ActivityScene("BedRoom_Zorbo", kCues, kCalls, kCounters) {}

// 9 is this room's level in kActivities. The story calls take it together with scene, so scene has
// to be set before they are made.
int BedRoom_Zorbo::chapter() const {
  return story::chapterOf(9, scene);
}

void BedRoom_Zorbo::chapterEnd() {
  if (Zorbo* g = m.game()) story::nextChapter(*g, 9, scene);
}

void BedRoom_Zorbo::restartValues() {
  story::replayStatics(9, scene);
}

// Finds the alien by its path, whatever currentBaby points to; in the dream that is the heroine.
void BedRoom_Zorbo::alien(std::string_view label) {
  m.to("bed.alien1", label);
}

// Called twice in the dream, at Tovi_wakeup and at ToviSays_dream, so that the second call
// restores the first order. Without one of them the two would stay swapped. If either child is
// missing, nothing moves.
void BedRoom_Zorbo::swapBedAndRack() {
  auto* bed = m.find("bed");
  auto* rack = m.find("rack");
  if (bed && rack) swapChildren(bed, rack);
}

// --- start ---

void BedRoom_Zorbo::init() {
  // Read once; the methods below branch on this copy and not on the static.
  scene = Zorbo::currentBedroomLevel;
  m.init();
  m.takesTaps("hitCircle", false);
  m.takesTaps("hitDuck", false);
  // The doll stays on frame 2 until toy2 has been accepted; afterPlay reads this frame to set the
  // rack.
  if (auto* doll = m.clip("doll")) doll->gotoAndStop(2);
  if (scene == kMorning) {
    if (auto* lamp = m.clip("lamp")) lamp->gotoAndStop(2);
    m.to("mosquito1", "blank");
    m.to("mosquito2", "blank");
    m.to("circle.circle", "normal");
    m.to("bed.tovi", "blank");
    m.currentBaby = m.clip("bed.alien1");
    m.babyTo("sleeping");
    playEffects("alien_breath");
    m.setDemand("toviSays_wakeup", 5);
  } else if (scene == kDream) {
    if (auto* blanket = m.clip("bed.blanket")) blanket->gotoAndStop(2);
    m.to("mosquito1", "blank");
    m.to("mosquito2", "blank");
    m.to("circle.circle", "blank");
    m.to("bed.tovi", "sleeping");
    playEffects("tovi_sleep");
    alien("blank");
    m.currentBaby = m.clip("bed.tovi");
    // The dream shows in the bubble from the first frame on.
    m.to("hint.hint", "spaceshipDream");
    m.to("hint", "end");
    m.setHintPos(kDreamX, kDreamY);
    // The flip stays on the clip until showHint opens a label that is not mirrored, such as the
    // duck's.
    if (auto* bubble = m.find("hint")) bubble->setScaleX(-1);
    // This demand only sets the next one, Tovi_wakeup, with a wait of 20, so she wakes after 7 +
    // 20 = 27 counted ticks.
    m.setDemand("dream", 7);
  } else {
    m.to("circle.circle", "blank");
    m.to("bed.tovi", "blank");
    m.currentBaby = m.clip("bed.alien1");
    m.babyTo("normal2");
    m.to("mosquito2", "blank");
    // The opening runs on the alien's clips; the slot waits for a delay.
    m.loopCnt = 0;
    m.nextAct = true;
  }
  m.responseTime = 0;
}

// --- the tick ---

void BedRoom_Zorbo::onEnter(engine::Event&) {
  // While the level-up state is on, only its own tick runs: no clock, bar, ladder or slot.
  if (Zorbo::levelup) {
    m.levelUpTick();
    return;
  }
  if (Zorbo::Paused) return;
  m.showScore_C();
  m.clockStep();
  // Tested a second time because clockStep may have raised it; the bubble, the ladder and the slot
  // then do not move on this tick.
  if (Zorbo::levelup) return;
  m.barStep();
  m.hintStep();
  m.cursorStep();
  ladder();
  // In the dream currentBaby is bed.tovi, so its labels are compared with the heroine's list.
  if (scene == kDream) {
    m.stopReaction(m.currentBaby, kHeroineStops);
  } else {
    m.stopReaction(m.currentBaby, kAlienStops);
  }
  m.carriedStep();
  // The slot comes last, so a demand that falls due runs after the clock, the bubble and the
  // ladder have had their step.
  m.schedulerStep();
}

// The alien's one step at night, the heroine's ladder in the dream; in the
// morning only the count moves.
void BedRoom_Zorbo::ladder() {
  if (scene == kNight) {
    m.reaction(m.currentBaby, m.toviHintCalled, m.responseTime, kFromRest, "tense", "alienTense",
               {});
  } else if (scene == kDream) {
    m.babyReaction(kFromRest);
  } else {
    ++m.responseTime;
  }
}

// --- the script ---

void BedRoom_Zorbo::showHint(const std::string& label) {
  m.showHint(label);
  auto* bubble = m.find("hint");
  if (!bubble) return;
  if (label == "musicBox" || label == "spaceshipDream") {
    bubble->setScaleX(-1);
    m.setHintPos(kMirroredX, kMirroredY);
  } else {
    // Needed because the scale belongs to the clip: after a mirrored request the next bubble would
    // otherwise open flipped.
    bubble->setScaleX(1);
  }
}

// The place is set after showHint, which moves mirrored labels to its own coordinates; the values
// given here win.
void BedRoom_Zorbo::hint(const std::string& label, double x, double y) {
  showHint(label);
  m.setHintPos(x, y);
}

void BedRoom_Zorbo::nextActivity() {
  // d refers to the slot's own string, so a setDemand in a branch changes it. The else-if chain
  // keeps the new name from being tested in the same call; as separate ifs, feelingSleepy would
  // run lampOff at once.
  const std::string& d = m.currentDemand;
  if (d == "feelingSleepy") {
    // onMove counts strokes only while the alien stands on this label, so the lamp step that
    // follows leaves the alien alone.
    alien("feelingSleepy");
    m.setDemand("lampOff", 5);
  } else if (d == "lampOff") {
    m.to("hand1", "lampOff");
  } else if (d == "toviAsk") {
    hint("movingHand", kKissX, kKissY);
  } else if (d == "callLevelup") {
    m.to("circle.circle", "laughHeart");
    playEffects("laugh");
    laughCnt = 0;
  } else if (d == "toviSays_wakeup") {
    if (auto* circle = m.clip("circle")) circle->gotoAndPlay(2);
  } else if (d == "wakeUp") {
    alien("wakeUp");
  } else if (d == "toviSays_goBath") {
    playEffects("stopLaugh");
    m.to("circle.circle", "letsGoBath");
  } else if (d == "bathRoomIcon") {
    if (auto* icon = m.clip("btnCircle")) icon->gotoAndPlay(2);
    m.takesTaps("hitCircle", true);
    m.to("btnCircle.circle.circle", "bathroom");
  } else if (d == "dream") {
    m.setDemand("Tovi_wakeup", 20);
  } else if (d == "Tovi_wakeup") {
    m.resetHint();
    playEffects("stop_tovi_sleep");
    m.babyTo("wakeUp");
    swapBedAndRack();
  } else if (d == "ToviSays_dream") {
    m.babyTo("justDream");
    swapBedAndRack();
  } else if (d == "askDuck") {
    hint("duck", kDuckX, kDuckY);
  }
}

// The order is fixed: the first call asks for toy1, the second for toy2 and later ones for the
// music box. afterPlay makes the call, so each finished round of play moves the requests on.
void BedRoom_Zorbo::randomToyActivity() {
  ++toyCnt;
  if (toyCnt == 1) {
    hint("toy1", kToyX, kToyY);
  } else if (toyCnt == 2) {
    hint("toy2", kToyX, kToyY);
  } else {
    hint("musicBox", kMirroredX, kMirroredY);
  }
}

// --- callbacks ---

void BedRoom_Zorbo::actHint() {
  // The kiss request does not start the impatience; another open bubble does.
  if (m.bubbleOpen() && m.labelOf("hint.hint") != "kiss") m.toviHintCalled = true;
}

// Writes currentDemand without arming the slot: fr_photo has no branch in nextActivity and serves
// as the mark that pick and drop test.
void BedRoom_Zorbo::alienAskForPhoto() {
  alien("normal");
  if (auto* hand = m.clip("hand1")) hand->gotoAndStop(kHandToPhoto);
  // The photo is asked for by the hand alone: no bubble, no impatience.
  m.currentDemand = "fr_photo";
}

// The photo comes back as scenery that takes no taps, and the ball becomes the target.
// clickActivity tests both fr_ball and the hand's frame, so the two have to be set together.
void BedRoom_Zorbo::photoDone() {
  m.show("photoMC", true);
  m.takesTaps("photoMC", false);
  alien("normal");
  if (auto* ball = m.clip("ball")) {
    ball->setMouseEnabled(true);
    ball->setMouseChildren(false);
  }
  if (auto* hand = m.clip("hand1")) hand->gotoAndStop(kHandToBall);
  m.currentDemand = "fr_ball";
}

void BedRoom_Zorbo::callCircle() {
  if (auto* circle = m.clip("circle")) circle->gotoAndPlay(2);
}

// The scene decides which line the circle speaks; in the dream this call changes nothing.
void BedRoom_Zorbo::nextCircleActivity() {
  if (scene == kNight) {
    m.to("circle.circle", "didntSleep");
  } else if (scene == kMorning) {
    m.to("circle.circle", "wakeup");
  }
}

void BedRoom_Zorbo::afterToviTalk() {
  // Copied before the clip moves on to normal77. A line other than the three below leaves the
  // circle as it is, through the early return.
  const std::string line = m.labelOf("circle.circle");
  if (line == "didntSleep") {
    alien("notYet");
    // The slot runs the demand it holds ("fr_ball"), which asks for nothing.
    m.setDemand(m.currentDemand, 8);
  } else if (line == "wakeup") {
    m.setDemand("wakeUp", 8);
  } else if (line == "letsGoBath") {
    m.setDemand("bathRoomIcon", 8);
  } else {
    return;
  }
  m.to("circle.circle", "normal77");
}

void BedRoom_Zorbo::afterPlay() {
  alien("normal");
  if (auto* rack = m.clip("rack")) {
    const auto* doll = m.clip("doll");
    // drop puts the doll on frame 1 once toy2 is in the bed, which gives rack frame 2; with the
    // doll still on init's frame 2 the rack goes to frame 1.
    rack->gotoAndStop(doll && doll->currentFrame() == 1 ? 2 : 1);
  }
  randomToyActivity();
}

void BedRoom_Zorbo::kissAnim() {
  alien("normal");
  playEffects("stopToyPlaying");
  if (auto* rack = m.clip("rack")) rack->gotoAndStop(1);
  if (auto* icons = m.clip("kissIcon.icons")) icons->gotoAndPlay(2);
}

void BedRoom_Zorbo::afterKissIconAppear() {
  hint("kiss", kKissX, kKissY);
}

void BedRoom_Zorbo::afterWakeUp() {
  if (scene != kMorning) return;
  alien("normal");
  m.responseTime = 0;
  m.to("circle.circle", "laugh");
  playEffects("laugh");
  m.setDemand("toviSays_goBath", 10);
}

// One callback for three labels of the heroine. wakeUp leads to ToviSays_dream, justDream turns on
// hitDuck, which init had switched off, and asks for the duck, and playingWithToy1 fills the bar
// without setting another demand.
void BedRoom_Zorbo::afterToviWakeUp() {
  const std::string at = m.labelOf("bed.tovi");
  if (at == "wakeUp") {
    m.babyTo("normal");
    m.setDemand("ToviSays_dream", 10);
  } else if (at == "justDream") {
    m.babyTo("normal");
    m.takesTaps("hitDuck", true);
    m.setDemand("askDuck", 5);
  } else if (at == "playingWithToy1") {
    if (auto* rack = m.clip("rack")) rack->gotoAndStop(1);
    m.babyTo("laughHeart");
    laughCnt = 0;
    playEffects("laugh");
    common::levels::fillBar(m.clip("gameBar"));
  }
}

void BedRoom_Zorbo::ShowLevelUp() {
  m.ShowLevelUp();
}

// --- taps ---

void BedRoom_Zorbo::success() {
  m.updateScoreBar();
}

void BedRoom_Zorbo::onDown(engine::MouseEvent& e) {
  const auto pressed = M::pressedName(e);
  if (!pressed) return;
  const std::string& name = *pressed;
  if (name == "btnPause" && !isClickable) m.pauseTap();
  // Done ahead of panelTap, which may claim the same press and end the method. The panel has to
  // stand at "end" and clickLevelup has to be set.
  if (name == "btnNext" && m.labelOf("levelUp") == "end" && Zorbo::clickLevelup) {
    laughCnt2 = 0;
    if (auto* line = m.clip("circle.circle")) line->gotoAndStop(1);
  }
  // A press claimed here never reaches routePress, so it cannot also act on the scene.
  if (m.panelTap(name)) return;
  routePress(name);
}

void BedRoom_Zorbo::carry(std::string_view copy, std::string_view label) {
  playEffects("click");
  playEffects("click");
  m.carryCopy(copy, label);
}

bool BedRoom_Zorbo::pick(const std::string& name) {
  if (isClickable) return false;
  if (name == "photoMC" && m.currentDemand == "fr_photo") {
    m.show("photoMC", false);
    m.takesTaps("photoMC", false);
    m.to("hand1", "toAlien2_BD");
    carry("Dphoto");
  } else if (name == "hitToy1" && m.bubbleAsks("toy1")) {
    // Both toys and the duck use the copy Dtoy1; drop tells them apart by the label after the dot,
    // as in Dtoy1.toy1.
    carry("Dtoy1", "toy1");
    m.to("rack", "toy1");
  } else if (name == "hitToy2" && m.bubbleAsks("toy2")) {
    carry("Dtoy1", "toy2");
    m.to("hand1", "putDoll");
    m.to("rack", "toy2");
  } else if (name == "hitDuck" && m.bubbleAsks("duck")) {
    carry("Dtoy1", "duck");
    m.to("rack", "duck");
  } else if (name == "hitKiss" && m.bubbleAsks("kiss")) {
    carry("Dkiss2");
    // The bubble closes already at the pick, so drop has the hand label toKiss to go by. hitBaby
    // goes off as well, because kiss needs the name of a lip spot and not that of the alien's hit
    // area.
    m.resetHint();
    m.takesTaps("hitBaby", false);
    m.show("kissIcon.icons.icons.lip", false);
    m.to("hand1", "toKiss");
  } else {
    return false;
  }
  return true;
}

bool BedRoom_Zorbo::drop(const std::string& name) {
  const std::string carried = carriedName();
  // Called only after a branch's tests have passed, and before the bubble or the hand is reset.
  const auto parked = [this] {
    m.removeDragObject();
    success();
  };
  if (carried == "Dphoto" && m.pointerOver("hitBaby") && m.currentDemand == "fr_photo" &&
      m.handAt("toAlien2_BD")) {
    parked();
    m.handTo1();
    laughCnt = 0;
    alien("lookAtPhoto2");
  } else if (carried == "Dtoy1.toy1" && m.pointerOver("hitBaby") && m.bubbleAsks("toy1")) {
    parked();
    m.resetHint();
    laughCnt = 0;
    alien("playingWithToy1");
    playEffects("toyPlaying");
  } else if (carried == "Dtoy1.toy2" && m.copyOverlaps("hitBed") && m.handAt("putDoll") &&
             m.bubbleAsks("toy2")) {
    // toy2 goes to the bed and not to the alien, so the copy's overlap with hitBed decides here
    // instead of the pointer.
    parked();
    m.resetHint();
    laughCnt = 0;
    m.handTo1();
    alien("playingWithToy2");
    m.takesTaps("hitCircle", true);
    if (auto* doll = m.clip("doll")) doll->gotoAndStop(1);
  } else if (carried == "Dtoy1.duck" && m.pointerOver("hitBaby") && m.bubbleAsks("duck")) {
    parked();
    m.resetHint();
    laughCnt = 0;
    // The same label as for the alien's toy1, but in the dream currentBaby is the heroine;
    // afterToviWakeUp looks for it on her clip.
    m.babyTo("playingWithToy1");
  } else if (carried == "Dkiss2" && m.handAt("toKiss")) {
    // The drop counts as handled even when the kiss misses a spot, and the copy stays in hand
    // until the fifth kiss.
    kiss(name);
  } else {
    return false;
  }
  return true;
}

// A kiss on a free spot of the alien; the fifth ends the kissing.
void BedRoom_Zorbo::kiss(const std::string& spot) {
  // Names without "lip" are ignored. A spot is free on frame 1 and moves to frame 2 when kissed,
  // so a second kiss on it does not count.
  if (spot.find("lip") == std::string::npos) return;
  auto* mark = getChildByName(spot).get();
  auto* spotClip = mark ? mark->asMovieClip() : nullptr;
  if (!spotClip || spotClip->currentFrame() != 1) return;
  alien("normal");
  spotClip->gotoAndStop(2);
  playEffects("kiss");
  if (++kissCnt == 1) success();
  if (kissCnt != kKisses) return;
  alien("normal");
  // Undoes what pick changed for the kissing: the lip is visible again, hitBaby takes taps and the
  // hand goes back.
  m.show("kissIcon.icons.icons.lip", true);
  if (auto* icons = m.clip("kissIcon.icons")) icons->gotoAndPlay("disappear");
  m.takesTaps("hitBaby", true);
  m.handTo1();
  m.removeDragObject();
  // Called directly, so the press of the fifth kiss also opens the next toy request.
  afterPlay();
}

// A press on a known target returns true even when it is refused, as with the music box before its
// bubble asks for it.
bool BedRoom_Zorbo::clickActivity(const std::string& name) {
  if (m.dragObject) return false;
  if (name == "ball") {
    auto* ball = m.clip("ball");
    auto* hand = m.clip("hand1");
    if (!ball || ball->currentFrame() != 1 || m.currentDemand != "fr_ball" || !hand ||
        hand->currentFrame() != kHandToBall)
      return true;
    success();
    // Moving the hand and the ball off the frames tested above makes a second press on the ball do
    // nothing.
    hand->gotoAndStop(1);
    ball->gotoAndPlay(2);
  } else if (name == "musicBox") {
    if (!m.bubbleAsks("musicBox")) return true;
    success();
    m.resetHint();
    if (auto* box = m.clip("musicBox")) box->gotoAndStop(2);
    playEffects("musicInstrument");
    alien("normal");
    // Five ticks to feelingSleepy and five more to lampOff: ten counted ticks before the hand
    // points at the lamp.
    m.setDemand("feelingSleepy", 5);
  } else if (name == "hitLamp") {
    if (!m.handAt("lampOff")) return true;
    ++lampCnt;
    playEffects("switch");
    success();
    m.handTo1();
    if (auto* lamp = m.clip("lamp")) lamp->gotoAndStop(2);
    m.setDemand("toviAsk", 5);
  } else if (name == "hitCircle") {
    // The icon has to be at "end" and time has to be left in levelTime; otherwise the press is
    // used up without effect.
    if (m.labelOf("btnCircle") != "end" || m.levelTime <= 0) return true;
    m.to("btnCircle.circle", "blank");
    success();
    M::stopAllEffects();
    Zorbo* g = m.game();
    // If handOver refuses, hitCircle goes on taking taps and the story is not handed on.
    if (!g || !m.handOver()) return true;
    m.takesTaps("hitCircle", false);
    story::handOver(*g, 9, scene);
  } else {
    return false;
  }
  return true;
}

// --- stroking ---

void BedRoom_Zorbo::onMove(engine::MouseEvent&) {
  if (M::stopsHere()) return;
  if (m.dragObject || !m.bubbleAsks("movingHand") || m.labelOf("bed.alien1") != "feelingSleepy" ||
      !m.pointerOver("hitBaby"))
    return;
  // A counted stroke takes back the alien's impatience that actHint had armed.
  m.toviHintCalled = false;
  if (++waterTimer == kStrokesPerStep) {
    ++dropCount;
    waterTimer = 0;
  }
  // After the third step the bubble is reset and the alien's label is "sleeping", so later moves
  // fail the tests above and the ending runs once.
  if (dropCount != kStrokeSteps) return;
  success();
  m.resetHint();
  alien("sleeping");
  playEffects("alienSleep");
  laughCnt2 = 0;
  common::levels::fillBar(m.clip("gameBar"));
  // Leaves the alien asleep for 40 counted ticks before the heroine laughs in the circle.
  m.setDemand("callLevelup", 40);
}

}  // namespace zorbo
