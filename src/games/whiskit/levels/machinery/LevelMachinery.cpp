/*
 * Drives a level from init() to its ending along two paths: the frame tick in onEnter() and the
 * tap in onDown(). A tap may pick a copy with carry(); the next one releases it, either into
 * dropped() when a hook accepts it or into setTweenValue(), whose flight finishes in
 * onMotionFinish(). The member `levelup` only marks that the ending has begun, while the shared
 * Whiskit::levelup halts the ticks and mutes the cues. The level ends through ShowLevelUp() and
 * its panel or through gameOver(), and what the next level needs travels in Whiskit's shared
 * fields.
 */
#include "games/whiskit/levels/machinery/LevelMachinery.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/runtime/Runtime.h"
#include "games/common/frame/LevelScores.h"
#include "games/common/levels/HintBubble.h"
#include "games/common/levels/Impatience.h"
#include "games/common/levels/SceneLookup.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/levels/machinery/Ladders.h"
#include "games/whiskit/sound/Effects.h"

namespace whiskit::machinery {

namespace {

using SC = SoundController_Whiskit;

// The characters' cues, which every level plays before its own table.
constexpr Cue kCharacterCues[] = {
    {"click", SC::SOUND_CLICK}, {"cry", SC::SOUND_CRY},       {"watch", SC::SOUND_WATCH},
    {"laugh", SC::SOUND_LAUGH}, {"tense", SC::SOUND_TENSED},  {"sayno", SC::SOUND_NO},
    {"sobbing", SC::SOUND_SOB}, {"clap", SC::SOUND_CLAP},     {"drop", SC::SOUND_DROP},
    {"talk", SC::SOUND_TALK},   {"appear", SC::SOUND_APPEAR},
};

// Plays the effect of `cue` from `table`; false when the table has no such cue.
bool playFrom(std::span<const Cue> table, const std::string& cue) {
  // The first matching row wins; false lets playEffects() go on to the next table.
  for (const Cue& row : table) {
    if (row.cue != cue) continue;
    effects::play(row.sound);
    return true;
  }
  return false;
}

void setPointerVisible(bool visible) {
  engine::Runtime::current().pointer().setCursorVisible(visible);
}

// The level's points into the game's score fields of its level number.
void storeScores(int level, double levelScore, double totalScore) {
  // A level number without such a field gives null, and its score is then not stored.
  if (double* field = common::frame::levelScoreField<Whiskit>("levelScore", level))
    *field = levelScore;
  if (double* field = common::frame::levelScoreField<Whiskit>("totalScore", level))
    *field = totalScore;
}

}  // namespace

LevelMachinery::LevelMachinery(engine::MovieClip& level, const LevelParams& params)
    : MachineryCore(level, params) {
  gameScore1 = params_.scoreOffset;
}

LevelMachinery::LevelMachinery(engine::MovieClip& level, const LevelParams& params,
                               LevelHooks& hooks)
    : MachineryCore(level, params, hooks) {
  gameScore1 = params_.scoreOffset;
}

// --- scene lookup ---

Whiskit* LevelMachinery::game() const {
  // Null while the level is off the stage or sits elsewhere in the tree, so callers test the
  // result.
  auto* container = level_->parent();
  return container ? dynamic_cast<Whiskit*>(container->parent()) : nullptr;
}

// --- start ---

void LevelMachinery::init() {
  // Level 2 carries on from the currentTime that level 1 writes on its ticks; level 3 starts
  // afresh at 300.
  levelTime = params_.clockFromShared ? Whiskit::currentTime : params_.clockLength;
  tempTime = 0;
  getGameTime();
  writeScore();
  // Frames count from 1, so a shared value of 0 is raised to 1. gameOver() saves that frame when
  // level 1 is passed.
  if (params_.barFromShared)
    if (auto* bar = clip("gameBar")) bar->gotoAndStop(std::max(Whiskit::currentBarFrame, 1));
  // Left true by the level before, this flag would make onEnter() return on every tick.
  Whiskit::levelup = false;
  Whiskit::babyHappy = false;
  // The panel's buttons of the level before are no longer ready.
  Whiskit::clickLevelup = false;
  setInitState();
}

void LevelMachinery::getGameTime() {
  if (auto* field = text("txtTime")) field->setText(formatClock(levelTime));
}

void LevelMachinery::setInitState() {
  // The tween set-up is skipped once t1 exists, so a repeated call only restarts the impatience
  // count.
  if (!t1) DragCopy::initTweens([this] { onMotionFinish(); });
  responseTime = 0;
}

// --- the frame tick ---

void LevelMachinery::onEnter() {
  if (Whiskit::levelup || Whiskit::Paused) return;
  // Ticks running again mean the pause is over: this undoes the frame 2 set by pauseTap().
  if (auto* pause = clip("btnPause")) pause->gotoAndStop(1);
  auto* cursor = find("bighand");
  const bool cursorInUse = !params_.handUntilLevelUp || showHand;
  if (cursor && cursorInUse) cursor->setVisible(true);
  writeScore();
  if (!busy && totalToyCount < 4) hooks_->getOrder();
  // Copied before the clock moves, so the shared time trails by one tick: a step from 420 to 419
  // below reaches currentTime on the next tick.
  if (params_.writesCurrentTime) Whiskit::currentTime = levelTime;
  clockStep();
  // The time-out may have ended the level: nothing of it runs on.
  if (Whiskit::levelup || levelUpStarted) return;
  ScoreBar::barTick(params_.bar, clip("gameBar"));
  if (cursor && cursorInUse) {
    setPointerVisible(false);
    if (auto* holder = cursor->parent()) {
      // The pointer is converted to the parent's coordinates because x and y are measured there.
      const engine::Point at = common::levels::pointerIn(*holder);
      cursor->setX(at.x);
      cursor->setY(at.y);
    }
    // The cursor lies right under the pointer and would otherwise catch the taps meant for the
    // objects below it.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(cursor)) {
      sprite->setMouseEnabled(false);
      sprite->setMouseChildren(false);
    }
  }
  // The level-up it may start stops the ticks from the next one on.
  goalStep();
  babyReaction();
  hooks_->afterLadder();
  auto* pause = dynamic_cast<engine::Sprite*>(find("btnPause"));
  // The cursor was shown again earlier in this tick, so it must be hidden anew for as long as a
  // copy is carried.
  if (dragObject && cursor && cursor->visible()) {
    cursor->setVisible(false);
    if (pause && !params_.pauseTapsWhileCarrying) pause->setMouseEnabled(false);
  } else if (pause && !params_.pauseTapsWhileCarrying) {
    pause->setMouseEnabled(true);
  }
  if (dragObject && dragObject->name() == "Dbaby") stopBabySound();
  if (hintBubble) playHintAnim();
  hooks_->afterTick();
}

void LevelMachinery::clockStep() {
  const Tick tick = LevelClock::tick(params_.ticksPerSecond);
  if (tick == Tick::Stopped || tick == Tick::Counted) return;
  // The text is refreshed before the time-out, so the field shows the last value when the level
  // ends.
  getGameTime();
  if (tick == Tick::RanOut) timeOut();
}

bool LevelMachinery::goalShown() const {
  // Levels 1 and 2 name no goal character, which keeps goalStep() idle there.
  if (params_.goalRig.empty()) return false;
  auto* rig = clip(std::string(params_.goalRig));
  return rig && rig->currentLabel() == "happy";
}

void LevelMachinery::goalStep() {
  if (!goalShown()) return;
  // Despite its name, true blocks picking: onDown() attaches a copy only while this is false.
  isClickable = true;
  levelup = true;
  if (auto* bubble = find("hint")) bubble->setVisible(false);
  common::levels::fillBar(clip("gameBar"));
  if (dragObject && targetObject) {
    // One frame back undoes the step made by carry() for both kinds of home: a stepped one goes
    // from 3 to 2, any other from 2 to 1.
    if (auto* home = dynamic_cast<engine::MovieClip*>(targetObject.get()))
      home->gotoAndStop(std::max(home->currentFrame() - 1, 1));
    dragObject->setVisible(false);
    removeDragObject();
  }
  // The bar window's counter: a window still open shortens the delay.
  if (++timeCounter1 < params_.endDelay) return;
  if (auto* cursor = find("bighand")) cursor->setVisible(false);
  setPointerVisible(true);
  ShowLevelUp();
}

void LevelMachinery::timeOut() {
  // The hook is given the goal character's state but has the final say on whether the level counts
  // as done.
  const bool finalState = hooks_->finalStateShown(goalShown());
  if (params_.end == EndPath::LevelUpPanel && finalState) {
    effects::stopAll();
    levelup = true;
    setPointerVisible(true);
    ShowLevelUp();
    return;
  }
  effects::stopAll();
  // Set before gameOver() so that onEnter() stops right after clockStep() and does no more work on
  // a lost level.
  Whiskit::levelup = true;
  gameOver(1);
}

// --- the tap ---

void LevelMachinery::onDown(const std::string& name) {
  // Stored first because attachDragObject() builds the names of the copy and its home from it.
  str = name;
  // A pause tap still runs through the steps below, but pauseTap() hides `bighand`, and a pick
  // needs that cursor visible.
  if (name == "btnPause" && !(params_.pauseRefusedOnLevelUp && levelup)) pauseTap();
  if (panelTap(name)) return;
  if (hooks_->namedButton(name)) return;
  // While a copy is on its way home, taps neither drop nor pick anything.
  if (flying()) return;
  // The hooks judge the drop first; a copy they do not accept is sent home by the next line.
  if (dragObject && hooks_->dropTests(demand())) return;
  if (dragObject && targetObject) setTweenValue();
  // Unnamed parts and the display items below cannot be picked. The filter comes after the drop
  // handling, so a carried copy can still be released over them.
  if (name.find("instance") != std::string::npos) return;
  for (const char* filtered :
       {"hint", "funnestPlays", "funNestPlays", "scoreText", "txtTime", "gameBar"})
    if (name == filtered) return;
  if (!dragObject) hooks_->clickActivity(name);
  auto* cursor = find("bighand");
  if (!dragObject && cursor && cursor->visible() && !isClickable) attachDragObject();
  hooks_->afterTap(name);
}

// When startPause is false the game does not pause, and the next running tick puts the button back
// to frame 1.
void LevelMachinery::pauseTap() {
  if (auto* cursor = find("bighand")) cursor->setVisible(false);
  if (auto* pause = clip("btnPause")) pause->gotoAndStop(2);
  if (!Whiskit::Paused && Whiskit::startPause) {
    if (Whiskit* doc = game()) doc->pauseGame();
    Whiskit::Paused = true;
  }
}

// --- score and bar ---

void LevelMachinery::updateScoreBar() {
  ScoreBar::updateScoreBar(100);
}

void LevelMachinery::writeScore() {
  // With 700 points carried into level 2 and 300 earned there, the field reads 1000.
  if (auto* field = text("scoreText")) field->setText(std::to_string(gameScore1 + gameScore));
}

// --- bubble and hand ---

void LevelMachinery::showHint(const std::string& key) {
  // This flag makes onEnter() call playHintAnim() on the following ticks, which opens the bubble
  // after bubbleDelay.
  hintBubble = true;
  common::levels::showHintKey(clip("hint"), key);
}

void LevelMachinery::showThinking(const std::string& key) {
  auto* bubble = clip("hint");
  if (!bubble) return;
  common::levels::showHintKey(bubble, key);
  bubble->setVisible(true);
  bubble->gotoAndStop("end");
}

void LevelMachinery::playHintAnim() {
  openBubbleAfter(clip("hint"), params_.bubbleDelay);
}

void LevelMachinery::setHintPos(double x, double y) {
  common::levels::placeAt(find("hint"), x, y);
}

std::string LevelMachinery::hintLabel() const {
  auto* inner = clip("hint.hint");
  return inner ? inner->currentLabel() : std::string();
}

bool LevelMachinery::demandOpen(std::string_view key) const {
  auto* bubble = clip("hint");
  return bubble && bubble->visible() && bubble->currentLabel() == "end" && hintLabel() == key;
}

void LevelMachinery::actHint() {
  const std::string key = hintLabel();
  toviHintCalled = true;
  // Level 5 fills one of the two slots, so the empty one must be skipped or a bubble without a
  // label would match it. A thinking key such as "h_mommini" leaves the flag false, and wrong
  // drops then cost nothing.
  for (std::string_view thinking : params_.notRequests)
    if (!thinking.empty() && key == thinking) toviHintCalled = false;
  SetHand();
}

void LevelMachinery::resetHint() {
  if (auto* bubble = clip("hint")) {
    bubble->setVisible(false);
    bubble->gotoAndStop(1);
  }
  if (auto* hand = clip("hand")) hand->gotoAndStop(1);
  toviHintCalled = false;
  responseTime = 0;
}

Demand LevelMachinery::demand() const {
  engine::MovieClip* bubble = clip("hint");
  if (!bubble) return {hintLabel()};
  return {hintLabel(), bubble->currentLabel() == "end", bubble->visible()};
}

// Called again after a pick, a fly-back and a new request, since the hook's choice can depend on
// what is carried and what is demanded.
void LevelMachinery::SetHand() {
  engine::MovieClip* hand = clip("hand");
  if (!hand || !clip("hint")) return;
  hooks_->setHand(*hand, demand());
}

// --- ladder ---

void LevelMachinery::babyReaction() {
  if (common::levels::impatienceDue(responseTime, params_.impatienceStep))
    ladderStep(currentBaby, timedLadder(), toviHintCalled, params_,
               [this](const std::string& cue) { playEffects(cue); });
}

void LevelMachinery::wrongDropStep() {
  // A hook that answers true replaces the whole step, including the loss on the bar.
  if (hooks_->wrongDropFirst()) return;
  // The request is passed as true because setTweenValue() comes here only while one is pending.
  // Only a step that answers Bar::Lower moves the bar, by -2 with the present table.
  if (ladderStep(currentBaby, wrongDropLadder(), true, params_,
                 [this](const std::string& cue) { playEffects(cue); }) == Bar::Lower)
    common::levels::moveBar(clip("gameBar"), -params_.wrongDropCost);
}

// --- picking and dropping ---

void LevelMachinery::attachDragObject() {
  Pick byName;
  // Copies are named after their home with a leading D: a tap on "plate" looks for "Dplate" and
  // "plate" among the level's direct children. The hook may replace this pair or refuse the pick,
  // and it is asked even when no pair was found.
  auto copy = std::dynamic_pointer_cast<engine::Sprite>(level_->getChildByName("D" + str));
  auto home = std::dynamic_pointer_cast<engine::Sprite>(level_->getChildByName(str));
  if (copy && home) byName = Pick{copy, home};
  const std::optional<Pick> pick = hooks_->pick(str, byName);
  if (pick && pick->copy) carry(*pick);
}

void LevelMachinery::carry(const Pick& pick) {
  if (auto* cursor = find("bighand")) cursor->setVisible(false);
  // Read before the copy is taken up, so onMotionFinish() can give back the state from before the
  // pick.
  homeChildrenTookTaps_ = pick.home && pick.home->mouseChildren();
  DragCopy::carry(pick.copy, pick.home);
  // The carried copy is drawn above the level's other children.
  if (pick.copy && pick.copy->parent() == level_)
    level_->setChildIndex(pick.copy.get(), level_->numChildren() - 1);
  SetHand();
  // A stepped home at frame 3 goes to 4 and stops at its last frame; any other home shows frame 2.
  if (auto* home = dynamic_cast<engine::MovieClip*>(pick.home.get()))
    home->gotoAndStop(params_.stepsHome(home->name())
                          ? std::min(home->currentFrame() + 1, home->totalFrames())
                          : 2);
}

void LevelMachinery::removeDragObject() {
  park(-700);
}

void LevelMachinery::dropped() {
  removeDragObject();
  // With no target, a later onMotionFinish() returns at once and the home keeps its taken look.
  targetObject.reset();
  updateScoreBar();
}

std::string LevelMachinery::carriedLabel() const {
  auto* carried = dynamic_cast<engine::MovieClip*>(dragObject.get());
  return carried ? carried->currentLabel() : std::string();
}

void LevelMachinery::setTweenValue() {
  engine::Point home{0, 0};
  if (targetObject) home = {targetObject->x(), targetObject->y()};
  // The hook receives the home's own position and may send the copy to another point.
  const engine::Point to = hooks_->flyBackPoint(home);
  // If no flight starts, there is no sound, no penalty and no restart of the impatience count.
  if (!flyBack(to)) return;
  playEffects("drop");
  responseTime = 0;
  if (toviHintCalled) wrongDropStep();
  hooks_->afterWrongDrop();
}

void LevelMachinery::onMotionFinish() {
  if (!targetObject) return;
  // A copy of the pointer keeps the home usable below, whatever the following calls do to
  // targetObject.
  auto home = targetObject;
  restoreHome();
  // A home whose parts took no taps (the bag) would otherwise lose its next
  // tap to an unnamed part.
  home->setMouseChildren(homeChildrenTookTaps_);
  if (auto* clipHome = dynamic_cast<engine::MovieClip*>(home.get()))
    clipHome->gotoAndStop(
        params_.stepsHome(clipHome->name()) ? std::max(clipHome->currentFrame() - 1, 1) : 1);
  hooks_->afterFlyBack(*home);
  removeDragObject();
  SetHand();
}

// --- the end ---

void LevelMachinery::countDown() {
  // The member flag and the full bar apply to every level, but on level 1 the ShowLevelUp() call
  // returns at once because its end is EndPath::GameOver.
  common::levels::fillBar(clip("gameBar"));
  if (auto* cursor = find("bighand")) cursor->setVisible(false);
  levelup = true;
  setPointerVisible(true);
  ShowLevelUp();
}

void LevelMachinery::ShowLevelUp() {
  // The car's ending and the time-out may both ask: the level-up runs once.
  if (params_.end != EndPath::LevelUpPanel || levelUpStarted) return;
  levelUpStarted = true;
  showHand = false;
  if (auto* cursor = find("bighand")) cursor->setVisible(false);
  // From here on the ticks stop, so levelTime stays fixed for the bonus and the rating.
  Whiskit::levelup = true;
  effects::stopAll();
  bonusScore = common::levels::timeBonus(levelTime, params_.bonusFactor);
  // The panel shows its score box from frame 2 on: it starts before its
  // texts are written.
  auto* panel = clip("levelUp");
  if (panel) panel->gotoAndPlay(2);
  if (auto* field = text("levelUp.scoreBox.levelScore"))
    field->setText(std::to_string(gameScore1 + gameScore));
  if (auto* field = text("levelUp.scoreBox.bonusScore")) field->setText(std::to_string(bonusScore));
  calculateStar();
  // Must follow calculateStar(), which stops all sounds and would cut this one off.
  effects::play(SC::SOUND_LEVELUP);
}

void LevelMachinery::calculateStar() {
  Whiskit::star = common::levels::ratingFor(levelTime);
  // Adds to a running total across levels, so a second call for the same level would count its
  // stars twice. The cast drops any fraction.
  Whiskit::starCount += static_cast<int>(Whiskit::star);
  effects::stopAll();
}

bool LevelMachinery::panelTap(const std::string& name) {
  if (params_.end != EndPath::LevelUpPanel) return false;
  if (name != "btnNext" && name != "btnReplay" && name != "btnHome") return false;
  auto* panel = clip("levelUp");
  // A button tapped before the panel is ready still counts as handled, so the tap cannot fall
  // through to the drop and pick steps of onDown().
  if (!panel || panel->currentLabel() != "end" || !Whiskit::clickLevelup) return true;
  Whiskit* doc = game();
  if (name == "btnNext") {
    effects::play(SC::SOUND_CLICK);
    gameOver(0);
    return true;
  }
  effects::stopAll();
  effects::play(SC::SOUND_CLICK);
  Whiskit::clickLevelup = false;
  Whiskit::isLevelUp = false;
  // Replay on levels 3 to 5 restarts the same level. On level 2, whose clock and bar continue from
  // level 1, it returns to level 1, as Home does on every level with a panel.
  if (name != "btnReplay" || !params_.replayKeepsLevel) Whiskit::currentLevel = 1;
  if (name == "btnReplay") {
    Whiskit::isReplayCalled = true;
    if (doc) doc->startLevel();
  } else if (doc) {
    doc->createWelcome();
  }
  return true;
}

void LevelMachinery::showScore() {
  // With 500 earned on level 2, a bonus of 200 and 700 carried in, levelScore gets 700 and
  // totalScore 1400.
  storeScores(params_.level, gameScore + bonusScore, gameScore1 + gameScore + bonusScore);
}

void LevelMachinery::gameOver(int code) {
  Whiskit* doc = game();
  if (!doc) return;
  // Stored for a won and a lost level alike, before the document moves on to another screen.
  showScore();
  if (code == 0) {
    // Raised before the calls below, so they already see the next level's number; after level 5 it
    // is 6.
    ++Whiskit::currentLevel;
    if (params_.nextStartsGame) {
      doc->startGame();
    } else if (params_.end == EndPath::GameOver) {
      if (auto* bar = clip("gameBar")) Whiskit::currentBarFrame = bar->currentFrame();
      doc->startGame();
    } else {
      doc->createTutorial();
    }
    return;
  }
  removeListeners();
  effects::stopAll();
  doc->createYouLose();
}

// --- sound ---

void LevelMachinery::playEffects(const std::string& cue) {
  // Only cues pass this gate. Sounds started directly through effects::play(), such as the
  // level-up one, are not held back by it.
  if (levelTime <= 0 || Whiskit::levelup) return;
  if (hooks_->ownCue(cue)) return;
  // A cue found in both tables plays the character's sound; the level's own row is reached only
  // when the first search fails. To override a character cue, a level has to take it in ownCue().
  if (!playFrom(kCharacterCues, cue)) playFrom(hooks_->cues(), cue);
}

void LevelMachinery::stopBabySound() {
  // Only these five are stopped, so others such as "cry" or "talk" play on.
  for (int id : {SC::SOUND_WATCH, SC::SOUND_TENSED, SC::SOUND_SOB, SC::SOUND_CLAP, SC::SOUND_LAUGH})
    effects::stop(id);
}

}  // namespace whiskit::machinery
