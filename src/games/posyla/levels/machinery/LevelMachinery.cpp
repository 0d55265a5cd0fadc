/*
 * Runs a level from a per-tick step and from taps. onEnter moves the hand, counts towards the
 * first request, ticks the clock, opens the two request bubbles and then lets child and dad grow
 * impatient; onDown turns a tap into a pause, a drop, a flight home or a pick. A demand goes from
 * requestChild or requestDad through its bubble to actHint or actHint1, which arm it, and ends in
 * metChild or metDad. Both entry points share what is carried and its home (dragObject,
 * targetObject), each slot's waiting flag, and endGame and levelPop. init has to come before the
 * first tick.
 */
#include "games/posyla/levels/machinery/LevelMachinery.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "games/common/levels/Impatience.h"
#include "games/common/levels/SceneLookup.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/levels/machinery/LevelUpPanel.h"

namespace posyla::machinery {

using common::levels::kParkedX;
using SC = SoundController_Posyla;

namespace {

// Where the cursor hand waits while the game is paused.
constexpr double kHandPausedX = -500;
// Ticks of the final laugh before the panel comes up.
constexpr int kLaughHold = 20;

// The cues of levels 1 to 3 alike: the child's moods, dad's laugh, taps and
// drops; each level's table adds its own.
constexpr Cue kSharedCues[] = {
    {"sob", SC::SOUND_SOB},       {"stopSob", SC::SOUND_SOB, true},
    {"cry", SC::SOUND_CRY},       {"stopCry", SC::SOUND_CRY, true},
    {"laugh", SC::SOUND_LAUGH},   {"stopLaugh", SC::SOUND_LAUGH, true},
    {"watch", SC::SOUND_WATCH},   {"tense", SC::SOUND_TENSED},
    {"click", SC::SOUND_CLICK},   {"drop", SC::SOUND_DROP},
    {"talk", SC::SOUND_TOVITALK}, {"dadLaugh", SC::SOUND_DADLAUGH},
};

bool has(const std::string& label, std::string_view part) {
  return label.find(part) != std::string::npos;
}

void stopSound(int id) {
  if (Posyla::soundController) Posyla::soundController->stopSound(id);
}

}  // namespace

bool among(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The hooks are only stored here: LevelHost passes itself while it is still being built, so a hook
// called from this constructor would not reach the level's override. The tables are copied as
// spans, so the arrays behind them must outlive the machinery.
LevelMachinery::LevelMachinery(engine::MovieClip& level, const LevelParams& params,
                               const LevelTables& tables, LevelHooks& hooks)
    : LevelScene(level), level_(level), params_(params), tables_(tables), hooks_(hooks) {
  // levelTime belongs to the LevelClock base and so cannot stand in the initializer list.
  levelTime = params_.clockLength;
}

// --- scene lookup ---

std::shared_ptr<engine::Sprite> LevelMachinery::sprite(std::string_view path) const {
  // find gives a plain pointer; the shared owner is taken from the object itself, so that a
  // carried copy or its home can be held. An instance that is not a Sprite gives null, like a
  // missing one.
  engine::DisplayObject* found = find(path);
  if (!found) return nullptr;
  return std::dynamic_pointer_cast<engine::Sprite>(found->shared_from_this());
}

// The game sits two steps up, as the parent of the level's container. A level taken off its
// container gives null, so callers test the result.
Posyla* LevelMachinery::game() const {
  auto* container = level_.parent();
  return container ? dynamic_cast<Posyla*>(container->parent()) : nullptr;
}

engine::Point LevelMachinery::pointer() const {
  return common::levels::pointerIn(level_);
}

bool LevelMachinery::pointerIn(std::string_view path) const {
  const engine::DisplayObject* area = find(path);
  if (!area) return false;
  const engine::Point at = pointer();
  // The bounds are asked for in the level's coordinates, the same as the pointer's. The test is on
  // the box, edges included, and not on the drawn shape.
  const engine::Rectangle box = area->getBounds(&level_);
  return at.x >= box.left() && at.x <= box.right() && at.y >= box.top() && at.y <= box.bottom();
}

bool LevelMachinery::carrying(std::string_view copy) const {
  return dragObject && dragObject->name() == copy;
}

std::string LevelMachinery::carriedName() const {
  return dragObject ? dragObject->name() : std::string();
}

// --- scene helpers ---

void LevelMachinery::to(std::string_view path, const std::string& label) const {
  // A path that finds no clip is passed over, as in the helpers below, so a mistyped name shows up
  // only as a step that does nothing.
  if (auto* c = clip(path)) c->gotoAndStop(label);
}

void LevelMachinery::toFrame(std::string_view path, int frame) const {
  if (auto* c = clip(path)) c->gotoAndStop(frame);
}

void LevelMachinery::show(std::string_view path, bool visible) const {
  if (auto* o = find(path)) o->setVisible(visible);
}

void LevelMachinery::tappable(std::string_view path, bool on) const {
  auto* o = dynamic_cast<engine::InteractiveObject*>(find(path));
  if (!o) return;
  o->setMouseEnabled(on);
  // The children are switched off whether `on` is true or false, so that a tap is reported under
  // the instance's own name, which onDown compares and hands to pick.
  if (auto* holder = o->asContainer()) holder->setMouseChildren(false);
}

void LevelMachinery::moveTo(std::string_view path, double x, double y) const {
  if (auto* o = find(path)) {
    o->setX(x);
    o->setY(y);
  }
}

void LevelMachinery::placeBubble(const char* bubble, double scaleX, double x, double y) const {
  if (auto* b = find(bubble)) {
    b->setScaleX(scaleX);
    b->setX(x);
    b->setY(y);
  }
}

// --- slots ---

void LevelMachinery::requestChild(const std::string& key) {
  request(key);
}

// Only notes the request; onEnter opens the bubble later. A second request before that replaces
// the key but does not restart bubbleCnt1.
void LevelMachinery::requestDad(const std::string& key) {
  nextAction1 = key;
  showBubble1 = true;
}

// isWaiting means that no demand is armed: true stops the child's ladder (unless the level's hook
// keeps it running) and spares her the cost of a wrong drop. actHint sets it to false.
void LevelMachinery::idleChild() {
  isWaiting = true;
  waitingTime = 0;
}

void LevelMachinery::idleDad() {
  isWaiting1 = true;
  waitingTime1 = 0;
}

bool LevelMachinery::childCanAct() const {
  return common::levels::bubbleShows(clip("bubble"));
}

bool LevelMachinery::dadCanAct() const {
  return common::levels::bubbleShows(clip("bubble1"));
}

void LevelMachinery::metChild() {
  removeDragObject();
  common::levels::closeBubble(clip("bubble"));
  hand(1);
  updateScoreBar();
  idleChild();
}

void LevelMachinery::metDad() {
  removeDragObject();
  common::levels::closeBubble(clip("bubble1"));
  hand(1);
  updateScoreBar();
  idleDad();
}

void LevelMachinery::meetDad(const char* area, const char* dad, double x, double y) {
  // Closes the bubble before placeBubble moves it. Once currentDad is switched, the ladder and the
  // jumps act on the new clip.
  metDad();
  tappable(area, false);
  to(dad, "normal");
  currentDad = clip(dad);
  placeBubble("bubble1", -1, x, y);
  loopCnt = 0;
}

// Arms the child's demand: from here on impatience counts from 0 and wrong drops cost bar frames,
// then the level opens what this key needs.
void LevelMachinery::actHint() {
  waitingTime = 0;
  isWaiting = false;
  hooks_.armChild(nextAction);
}

void LevelMachinery::actHint1() {
  waitingTime1 = 0;
  isWaiting1 = false;
  hooks_.armDad(nextAction1);
}

// --- set-up and the tick ---

void LevelMachinery::init() {
  // The callback holds `this`, which stays valid because the machinery cannot be copied.
  initTweens([this] { onMotionFinish(); });
  if (auto* clock = text("txtTime")) clock->setText(formatClock(levelTime));
  hooks_.setUp();
  // Set after the level's own set-up, so the count to the first request starts with the scene in
  // place.
  canShow = true;
}

void LevelMachinery::onEnter() {
  if (auto* score = text("scoreText")) score->setText(std::to_string(gameScore));
  // A pause holds back everything below, clock and ladders included; only the score text and the
  // parked hand are kept up.
  if (Posyla::Paused) {
    if (auto* cursor = find("bigHand")) cursor->setX(kHandPausedX);
    return;
  }
  if (hooks_.pauseButtonFrames()) toFrame("btnPause", 1);
  if (levelPop) return;
  attachHand();
  stopToviLoopSounds();
  if (canShow) {
    // The hook sees the count before the delay is tested: with a delay of 10 it gets 1 to 10, and
    // the first request is decided in that tenth tick. Clearing canShow keeps this from running
    // again.
    hooks_.beforeFirstRequest(++orderWait);
    if (orderWait == params_.firstRequestDelay) {
      orderWait = 0;
      canShow = false;
      hooks_.decideFirstAction();
    }
  }
  // The panel takes taps only while something is carried, the reverse of the toggles inside it.
  if (auto* panel = dynamic_cast<engine::InteractiveObject*>(probe("soundPannel")))
    panel->setMouseEnabled(dragObject != nullptr);
  // The sound toggles switch nothing while something is carried: a tap on
  // them is a drop that misses. A level has them alone or in its panel.
  for (const char* toggle :
       {"soundBn", "soundBnEffects", "soundPannel.soundBn", "soundPannel.soundBnEffects"})
    common::levels::takesTapsWithin(probe(toggle), dragObject == nullptr);
  // attachHand has already shown the hand in this tick if showHand was still true after a pick;
  // this hides it again and keeps it hidden until the copy is let go.
  if (dragObject) {
    show("bigHand", false);
    showHand = false;
  }
  clockStep();
  if (!level_.parent()) return;  // the time-out took the level down
  if (!hooks_.happyStep()) happyStep();
  barTick(params_.bar, clip("gameBar"));
  // The bubble's hint is drawn on its open frames only: it is sent to the
  // key once the bubble has begun to open.
  if (bubbleTick(clip("bubble"), params_.bubbleDelay, false))
    common::levels::showHintKey(clip("bubble"), nextAction);
  // The order of the tests matters: the counter moves only while a request is pending and the
  // bubble rests on frame 1. With a delay of 5 it opens on the fifth such tick.
  if (auto* bubble1 = clip("bubble1"); bubble1 && showBubble1 && !nextAction1.empty() &&
                                       bubble1->currentFrame() == 1 &&
                                       ++bubbleCnt1 == params_.bubbleDelay) {
    bubble1->gotoAndPlay(2);
    common::levels::showHintKey(bubble1, nextAction1);
    showBubble1 = false;
    bubbleCnt1 = 0;
  }
  if (!isWaiting || hooks_.ladderWithoutDemand()) BabyReaction();
  if (!isWaiting1) DadReaction();
}

void LevelMachinery::clockStep() {
  const Tick tick = LevelClock::tick(params_.ticksPerSecond);
  if (tick == Tick::Stopped || tick == Tick::Counted) return;
  if (auto* clock = text("txtTime")) clock->setText(formatClock(levelTime));
  // A level already won cannot be lost by its clock, and the hook may let play go on at 0.
  if (tick != Tick::RanOut || endGame || !hooks_.timeOutLoses()) return;
  removeDragObject();
  canPick = false;
  if (auto* cursor = find("bigHand")) cursor->setX(kParkedX);
  showMouse();
  gameOver(0);
}

void LevelMachinery::happyStep() {
  if (!isHappy) return;
  ++happyCnt;
  auto* baby = clip("baby");
  // The count may run past 20: the panel waits for both the minimum hold and the clip's "endLaugh"
  // label, whichever comes later.
  if (happyCnt >= kLaughHold && baby && baby->currentLabel() == "endLaugh") finalLaugh();
}

void LevelMachinery::finalLaugh() {
  // Has to come before showLevelUp, which sets endGame: from then on playEffects ignores stop cues
  // too.
  playEffects("stopLaugh");
  isHappy = false;
  happyCnt = 0;
  // This flag, not endGame, is what makes onEnter return early and so halts the clock, the bubbles
  // and the ladders.
  levelPop = true;
  showHand = false;
  show("bigHand", false);
  showMouse();
  showLevelUp();
  endGame = true;
  idleChild();
}

// --- ladders and mood sounds ---

void LevelMachinery::moodStep(engine::MovieClip* who, std::span<const Mood> rungs) {
  if (!who) return;
  const std::string label = who->currentLabel();
  // The first rung that fits is taken and ends the search, so a step moves one rung at most and
  // the order of a table counts. From "sobbing", the one-outfit ladder goes to "crying" and stops
  // there.
  for (const Mood& rung : rungs) {
    const bool part = rung.from.starts_with('*');
    const bool match = part ? has(label, rung.from.substr(1)) : label == rung.from;
    if (!match) continue;
    // Steps are held within the clip: "+1" on the last frame and "-1" on frame 1 stay put, though
    // the rung's cue still plays.
    if (rung.to == "+1")
      who->gotoAndStop(std::min(who->currentFrame() + 1, who->totalFrames()));
    else if (rung.to == "-1")
      who->gotoAndStop(std::max(who->currentFrame() - 1, 1));
    else
      who->gotoAndStop(std::string(rung.to));
    if (!rung.cue.empty()) playEffects(std::string(rung.cue));
    return;
  }
}

void LevelMachinery::BabyReaction() {
  // While the child is carried her counter is left as it is, so her patience does not run out on
  // the pointer.
  if (carrying("Dbaby") || !currentBaby) return;
  if (common::levels::impatienceDue(waitingTime, params_.impatienceStep)) {
    const std::string label = currentBaby->currentLabel();
    if (hooks_.watchFallsBack() && (label == "watch" || label == "watch1"))
      currentBaby->gotoAndStop(label == "watch" ? "normal" : "normal1");
    else
      moodStep(currentBaby, tables_.childLadder);
  }
}

void LevelMachinery::DadReaction() {
  if (carrying("Ddad") || !currentDad) return;
  if (common::levels::impatienceDue(waitingTime1, params_.impatienceStep))
    moodStep(currentDad, tables_.dadLadder);
}

void LevelMachinery::stopToviLoopSounds() {
  const LoopKeeps keeps = tables_.loopKeeps;
  if (keeps.stopAllWhileCarried && carrying("Dbaby")) {
    playEffects("stopCry");
    playEffects("stopSob");
    // Watch and tense have no stop cue in the shared table, so they are stopped by id. That also
    // skips the endGame and levelTime tests in playEffects.
    stopSound(SC::SOUND_WATCH);
    stopSound(SC::SOUND_TENSED);
  }
  if (!currentBaby) return;
  // Runs on each unpaused tick until levelPop, so a looping sound ends soon after the child leaves
  // the labels that keep it, whatever moved her.
  const std::string label = currentBaby->currentLabel();
  if (!among(keeps.cry, label)) playEffects("stopCry");
  if (!among(keeps.sob, label) && !has(label, "ExpSobbing")) playEffects("stopSob");
  if (!among(keeps.watch, label)) stopSound(SC::SOUND_WATCH);
  if (!among(keeps.tense, label) && !has(label, "ExpTense")) stopSound(SC::SOUND_TENSED);
}

// --- taps ---

void LevelMachinery::onDown(engine::MouseEvent& e) {
  auto* tapped = dynamic_cast<engine::DisplayObject*>(e.target());
  str = tapped ? tapped->name() : std::string();
  // No return here: with something carried, pauseTap refuses to pause and the tap goes on as a
  // drop.
  if (str == "btnPause") pauseTap();
  if (str == "btnNext") {
    nextTap();
    return;
  }
  // Taps during a flight are ignored, so a copy on its way home cannot be dropped or swapped for
  // another.
  if (endGame || flying()) return;
  if (dragObject) hooks_.dropTests();
  // Still carried after the drop tests means a miss. The flight needs a home to return to, and the
  // two characters are left out by name.
  if (dragObject && targetObject && !carrying("Dbaby") && !carrying("Ddad")) setTweenValue();
  // Not an else: when the drop tests have let go of the copy, the same tap also reaches pick.
  if (!dragObject && canPick) hooks_.pick(str);
}

void LevelMachinery::pauseTap() {
  if (auto* cursor = find("bigHand")) {
    cursor->setVisible(false);
    cursor->setX(kHandPausedX);
  }
  showHand = false;
  if (dragObject || levelPop || Posyla::Paused) return;
  if (hooks_.pauseButtonFrames()) toFrame("btnPause", 2);
  if (Posyla* doc = game()) doc->pauseGame();
  Posyla::Paused = true;
  // Back to true so that the first tick after the pause brings the hand from its parked place to
  // the pointer.
  showHand = true;
}

void LevelMachinery::nextTap() {
  auto* panel = clip("levelUp");
  // Taps count only once the panel has played to "endLevel". The level then stops taking taps, so
  // it cannot be ended twice.
  if (!panel || panel->currentLabel() != "endLevel") return;
  level_.setMouseEnabled(false);
  Posyla::isLevelUp = false;
  gameOver(1);
}

// --- picks and drops ---

void LevelMachinery::attachDragObject(const std::string& copyName,
                                      const std::shared_ptr<engine::Sprite>& home, bool shelf) {
  if (dragObject || endGame || !canPick) return;
  std::shared_ptr<engine::Sprite> copy = sprite(copyName);
  if (!copy || !home) return;
  // A shelf stays visible and shows its next frame; other homes are hidden. The way back does not
  // remember this flag: onMotionFinish looks at shelfItems and isShelf, so a home picked as a
  // shelf must be named by one of them.
  if (auto* shelfClip = shelf ? home->asMovieClip() : nullptr)
    shelfClip->gotoAndStop(shelfClip->currentFrame() + 1);
  else
    home->setVisible(false);
  carry(copy, home);
  playEffects("click");
  show("bigHand", false);
  hideMouse();
}

void LevelMachinery::pickCharacter(std::string_view instance, const char* copyName, bool dad) {
  to(instance, "blank");
  carry(sprite(copyName), nullptr);
  show("bigHand", false);
  hideMouse();
  if (dad) {
    idleDad();
    common::levels::closeBubble(clip("bubble1"));
  } else {
    idleChild();
    common::levels::closeBubble(clip("bubble"));
  }
}

void LevelMachinery::carryWithoutHome(const char* copyName, int frame) {
  std::shared_ptr<engine::Sprite> copy = sprite(copyName);
  carry(copy, nullptr);
  // A frame of 0 leaves the copy on the frame it already shows.
  if (auto* c = copy ? copy->asMovieClip() : nullptr; c && frame > 0) c->gotoAndStop(frame);
  show("bigHand", false);
  hideMouse();
}

engine::Point LevelMachinery::homePoint() const {
  if (!targetObject) return {};
  const engine::DisplayObject* holder = targetObject->parent();
  const engine::Point at{targetObject->x(), targetObject->y()};
  if (!holder || holder == &level_) return at;
  // The home's position counts from its holder, so it goes through global coordinates. For an
  // unscaled holder at (100, 50) in the level and a home at (20, 10) in it, the result is (120,
  // 60).
  return level_.globalToLocal(holder->localToGlobal(at));
}

void LevelMachinery::setTweenValue() {
  flyBack(hooks_.returnPoint().value_or(homePoint()));
  playEffects("drop");
  waitingTime = 0;
  if (params_.resetsDadWait) waitingTime1 = 0;
  // A miss costs nothing while both slots are idle. With the child armed and currentBaby set,
  // level 2 loses 2 + 2 = 4 bar frames, while level 1, whose childArmedCost is 0, loses 2.
  if (!isWaiting || !isWaiting1) loseBar(params_.wrongDropCost);
  if (!isWaiting && currentBaby) {
    loseBar(params_.childArmedCost);
    moodStep(currentBaby, tables_.childJump);
  }
  if (!isWaiting1 && currentDad) moodStep(currentDad, tables_.dadJump);
}

void LevelMachinery::onMotionFinish() {
  if (!dragObject || !targetObject) return;
  // The name is taken first because the copy is let go at the end, after the level's hook has
  // undone its part of the pick.
  const std::string copy = dragObject->name();
  if (auto* shelf = among(tables_.shelfItems, targetObject->name()) || hooks_.isShelf(*targetObject)
                        ? targetObject->asMovieClip()
                        : nullptr)
    shelf->gotoAndStop(std::max(shelf->currentFrame() - 1, 1));
  restoreHome();
  hooks_.afterFlyBack(copy);
  removeDragObject();
}

void LevelMachinery::removeDragObject() {
  if (!park(kParkedX)) return;
  // After the end the hand stays away; otherwise it is back at once instead of on the next tick.
  if (!endGame) {
    showHand = true;
    attachHand();
  }
}

// --- bar ---

void LevelMachinery::updateScoreBar() {
  // The base must be named: this method without arguments hides the one that takes the points.
  ScoreBar::updateScoreBar(100);
}

void LevelMachinery::loseBar(int frames) {
  if (frames > 0) common::levels::moveBar(clip("gameBar"), -frames);
}

// --- cursor ---

void LevelMachinery::attachHand() {
  if (!showHand) return;
  if (auto* cursor = dynamic_cast<engine::InteractiveObject*>(find("bigHand"))) {
    const engine::Point at = pointer();
    cursor->setX(at.x);
    cursor->setY(at.y);
    // The hand lies right under the pointer, so it must not take taps meant for what is below it.
    cursor->setMouseEnabled(false);
    if (auto* holder = cursor->asContainer()) holder->setMouseChildren(false);
    cursor->setVisible(true);
  }
  hideMouse();
}

void LevelMachinery::showMouse() const {
  engine::Runtime::current().pointer().setCursorVisible(true);
}

void LevelMachinery::hideMouse() const {
  engine::Runtime::current().pointer().setCursorVisible(false);
}

// --- cues ---

void LevelMachinery::playEffects(const std::string& mySound) {
  // From the end or at time 0 on, stop cues are dropped as well as play cues, so a sound has to be
  // stopped before endGame is set.
  if (endGame || levelTime <= 0 || !Posyla::soundController) return;
  if (hooks_.ownCue(mySound)) return;
  // The level's table is searched first, so a cue there replaces a shared one of the same name. An
  // unknown name plays nothing.
  for (std::span<const Cue> table : {tables_.cues, std::span<const Cue>(kSharedCues)})
    for (const Cue& cue : table) {
      if (cue.name != mySound) continue;
      if (cue.stop)
        Posyla::soundController->stopSound(cue.id);
      else
        Posyla::soundController->playSound(cue.id);
      return;
    }
}

// --- the end ---

void LevelMachinery::writeTotal(double total) const {
  switch (params_.level) {
    case 1:
      Posyla::totalScore1 = total;
      break;
    case 2:
      Posyla::totalScore2 = total;
      break;
    default:
      Posyla::totalScore3 = total;
      break;
  }
}

void LevelMachinery::showLevelUp() {
  showHand = false;
  if (auto* cursor = find("bigHand")) cursor->setX(kParkedX);
  showMouse();
  endGame = true;
  // The bonus comes from the time left, so levelTime must still hold its value from the win.
  // levelPop is not touched here: finalLaugh sets it before calling.
  bonusScore = common::levels::timeBonus(levelTime, params_.bonusFactor);
  writeTotal(gameScore + bonusScore);
  openLevelUpPanel(level_, gameScore, bonusScore, calculateStar());
}

int LevelMachinery::calculateStar() const {
  return common::levels::ratingFor(levelTime);
}

void LevelMachinery::gameOver(int n) {
  showMouse();
  Posyla* doc = game();
  if (!doc) return;
  if (Posyla::soundController) Posyla::soundController->stopAllSoundEffects();
  // Only a loss writes the total here, without a bonus; after a win showLevelUp has already stored
  // score and bonus.
  if (n == 0) {
    writeTotal(gameScore);
    endGame = true;
  }
  // Kept last, since the level may be off its container afterwards; onEnter checks for that after
  // the clock step.
  doc->endLevel(n);
}

}  // namespace posyla::machinery
