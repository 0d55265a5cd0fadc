/*
 * Drives a story activity from its start to its end. init takes over the score, bar and clock left
 * in the Zorbo statics; a typical tick then runs beginTick, the scene's own steps and endTick,
 * while presses come in through press, canPick and panelTap. An activity ends by ShowLevelUp, by
 * timeOut, or by leaveFor, which stores the state for the next init to pick up. Zorbo::levelup
 * ties these together: once it is set, beginTick stops and playEffects stays silent until init
 * clears it.
 */
#include "games/zorbo/levels/machinery/ActivityMachinery.h"

#include <algorithm>
#include <utility>

#include "engine/display/Stage.h"
#include "games/common/levels/SceneLookup.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/levels/story/StoryOrder.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo::machinery {

namespace {

using SC = SoundController_Zorbo;

SoundController_Zorbo* sounds() {
  return Zorbo::soundController.get();
}

// The cues every activity understands.
const CueTable& machineryCues() {
  static const CueTable table = {
      {"watch", {SC::SOUND_WATCH, true}},
      {"tense", {SC::SOUND_TENSE, true}},
      {"sobbing", {SC::SOUND_SOB, true}},
      {"stopWatch", {SC::SOUND_WATCH, false}},
      {"stopTense", {SC::SOUND_TENSE, false}},
      {"stopSobbing", {SC::SOUND_SOB, false}},
      {"stopLaugh", {SC::SOUND_TOVI_LAUGH, false}},
      {"alienTense", {SC::SOUND_ALIEN_TENSE, true}},
      {"stopAlienTense", {SC::SOUND_ALIEN_TENSE, false}},
      {"click", {SC::SOUND_CLICK, true}},
  };
  return table;
}

}  // namespace

int levelUpBonus(int secondsLeft, int score, int perSecond) {
  int bonus = common::levels::timeBonus(secondsLeft, perSecond);
  // Keeps the bonus below the score: with a score of 500, a time bonus of 600 becomes 400, while
  // one of 450 stays.
  if (bonus >= score) bonus = score - 100;
  return bonus;
}

int starsFor(int secondsLeft) {
  return common::levels::ratingFor(secondsLeft, {3, 2, 1});
}

// With no hooks given, hooks_ points at the member ownHooks_, so calls through it need no null
// test. A copied object would point into its source, which the deleted copy operations rule out.
ActivityMachinery::ActivityMachinery(engine::MovieClip& activity, const ActivityValues& values)
    : LevelScene(activity), activity_(&activity), values_(values), hooks_(&ownHooks_) {}

// An ActivityScene passes itself while it is still being constructed, so only the address is kept;
// a virtual call from here would not reach the scene's overrides.
ActivityMachinery::ActivityMachinery(engine::MovieClip& activity, const ActivityValues& values,
                                     ActivityHooks& hooks)
    : LevelScene(activity), activity_(&activity), values_(values), hooks_(&hooks) {}

// --- start ---

void ActivityMachinery::init() {
  levelTime = values_.clockLength;
  gameScore = Zorbo::commonGameScore;
  if (auto* field = text("scoreText")) field->setText(std::to_string(gameScore));
  if (auto* bar = clip("gameBar"); bar && values_.carriedBar)
    bar->gotoAndStop(std::max(1, Zorbo::commonBar));
  Zorbo::levelup = false;
  Zorbo::babyHappy = false;
  // A stored time of 0 means nothing was carried, and the full clockLength set above stays. This
  // must precede getGameTime, which writes the first clock text.
  if (Zorbo::commonTime != 0 && values_.carriedClock) levelTime = Zorbo::commonTime;
  getGameTime(levelTime);
  initTweens(
      [this] {
        // The hook goes first: when it returns true the scene has dealt with the moved object
        // itself, and the copy is not settled at its home.
        if (!hooks_->motionFinished()) onMotionFinish();
      },
      values_.tweenSeconds);
}

// --- tick steps ---

bool ActivityMachinery::stopsHere() {
  return Zorbo::levelup || Zorbo::Paused;
}

bool ActivityMachinery::beginTick() {
  if (stopsHere()) return false;
  showScore_C();
  clockStep();
  // clockStep may have run the time-out, which sets levelup and opens the losing screen, so the
  // flag is tested again before the hint and cursor are touched.
  if (Zorbo::levelup) return false;
  hintStep();
  cursorStep();
  return true;
}

void ActivityMachinery::endTick() {
  // showScore_C shows the cursor on each running tick, so hiding it for a carried copy has to come
  // later in the same tick.
  carriedStep();
  schedulerStep();
}

void ActivityMachinery::levelUpTick() {
  if (auto* hand = find("bighand")) {
    hand->setX(-300);
    hand->setVisible(false);
  }
  if (dragObject) dragObject->stopDrag();
}

void ActivityMachinery::showScore_C() {
  if (auto* hand = find("bighand")) hand->setVisible(true);
  if (auto* field = text("scoreText")) field->setText(std::to_string(gameScore));
  Zorbo::currentTime = levelTime;
}

void ActivityMachinery::clockStep() {
  const Tick step = tick(values_.ticksPerSecond);
  if (step == Tick::SecondDown || step == Tick::RanOut) getGameTime(levelTime);
  if (step == Tick::RanOut) timeOut();
}

void ActivityMachinery::barStep() {
  barTick(values_.bar, clip("gameBar"));
  Zorbo::babyHappy = babyHappy;
}

void ActivityMachinery::hintStep() {
  if (hintBubble) playHintAnim();
}

void ActivityMachinery::cursorStep() {
  auto* hand = find("bighand");
  if (!hand) return;
  const engine::Point at = common::levels::pointerIn(*activity_);
  hand->setX(at.x);
  hand->setY(at.y);
  // The cursor lies under the pointer and would itself be the target of presses; both switches are
  // needed, one for the hand and one for its children.
  if (auto* taps = hand->asInteractive()) taps->setMouseEnabled(false);
  if (auto* holder = hand->asContainer()) holder->setMouseChildren(false);
}

void ActivityMachinery::carriedStep() {
  if (!dragObject) return;
  if (auto* hand = find("bighand")) hand->setVisible(false);
}

void ActivityMachinery::schedulerStep() {
  if (schedulerTick()) hooks_->nextActivity();
}

// --- hint bubble ---

void ActivityMachinery::showHint(const std::string& label) {
  responseTime = 0;
  hintBubble = true;
  if (auto* inner = clip("hint.hint")) inner->gotoAndStop(label);
}

void ActivityMachinery::hintAt(const std::string& label, double x, double y) {
  showHint(label);
  setHintPos(x, y);
}

void ActivityMachinery::playHintAnim() {
  openBubbleAfter(clip("hint"), values_.bubbleDelay);
}

void ActivityMachinery::setHintPos(double x, double y) {
  common::levels::placeAt(find("hint"), x, y);
}

void ActivityMachinery::resetHint() {
  if (auto* bubble = clip("hint")) {
    bubble->setVisible(false);
    bubble->gotoAndStop(1);
  }
  toviHintCalled = false;
  responseTime = 0;
}

bool ActivityMachinery::bubbleOpen() const {
  const auto* bubble = clip("hint");
  return bubble && bubble->visible() && bubble->currentLabel() == "end";
}

bool ActivityMachinery::bubbleAsks(std::string_view label) const {
  const auto* inner = clip("hint.hint");
  return bubbleOpen() && inner && inner->currentLabel() == label;
}

bool ActivityMachinery::handAt(std::string_view label) const {
  // This only tests: the hand stays at its label, and handTo1 is what sends it back.
  const auto* hand = clip("hand1");
  return hand && hand->currentLabel() == label;
}

// --- ladders and stoppers ---

void ActivityMachinery::reaction(engine::MovieClip* who, bool marked, int& counter,
                                 std::span<const std::string_view> startLabels,
                                 std::string_view first, std::string_view firstCue,
                                 common::levels::Ladder ladder) {
  // The counter grows even while nothing is marked, so a late mark can fire at once. With
  // impatienceStep 100, a firing call leaves the counter at 1, and the next firing comes 100 calls
  // later.
  if (who && marked && counter >= values_.impatienceStep) {
    const std::string label = who->currentLabel();
    if (std::find(startLabels.begin(), startLabels.end(), label) != startLabels.end()) {
      who->gotoAndStop(std::string(first));
      playEffects(std::string(firstCue));
    } else {
      common::levels::climb(who, ladder, [this](const std::string& cue) { playEffects(cue); });
    }
    counter = 0;
  }
  ++counter;
}

void ActivityMachinery::babyReaction(std::span<const std::string_view> startLabels) {
  // From a start label the baby goes to watch, then tense, then sobbing, and from there swings
  // between tense and sobbing until something else changes its label.
  reaction(currentBaby, toviHintCalled, responseTime, startLabels, "watch", "watch",
           kHeroineLadder);
}

void ActivityMachinery::stopReaction(engine::MovieClip* who, std::span<const Stopper> stoppers) {
  if (!who) return;
  const std::string label = who->currentLabel();
  if (label == "blank") return;
  // A sound goes on while the label contains its part: at "tense" a stopper with part "tense" is
  // passed over, and one with part "sobbing" plays its cue.
  for (const Stopper& s : stoppers)
    if (label.find(s.part) == std::string::npos) playEffects(std::string(s.cue));
}

// --- score and bar ---

void ActivityMachinery::updateScoreBar() {
  // A zero step passes 100 to ScoreBar and raises the shared happy flag; any other step adds 100
  // to the score here and moves the bar by that step, leaving the flag alone.
  if (values_.barPerSuccess == 0) {
    ScoreBar::updateScoreBar(100);
    Zorbo::babyHappy = true;
    return;
  }
  gameScore += 100;
  common::levels::moveBar(clip("gameBar"), values_.barPerSuccess);
}

void ActivityMachinery::getGameTime(int seconds) {
  if (auto* field = text("txtTime")) field->setText(formatClock(seconds));
}

// --- drag copies ---

bool ActivityMachinery::attachDragObject(std::string_view copyPath, std::string_view homePath,
                                         bool homeToBlank) {
  auto* copyObject = find(copyPath);
  auto copy = copyObject ? std::dynamic_pointer_cast<engine::Sprite>(copyObject->shared_from_this())
                         : nullptr;
  if (!copy) return false;
  std::shared_ptr<engine::Sprite> home;
  if (!homePath.empty()) {
    auto* homeObject = find(homePath);
    home = homeObject ? std::dynamic_pointer_cast<engine::Sprite>(homeObject->shared_from_this())
                      : nullptr;
  }
  if (auto* hand = find("bighand")) hand->setVisible(false);
  carry(copy, home);
  const engine::Point at = common::levels::pointerIn(*activity_);
  copy->setX(at.x);
  copy->setY(at.y);
  if (copy->parent() == activity_)
    activity_->setChildIndex(copy.get(), activity_->numChildren() - 1);
  if (auto* homeClip = home ? home->asMovieClip() : nullptr) {
    if (homeToBlank) {
      homeClip->gotoAndStop("blank");
    } else {
      homeClip->gotoAndStop(2);
    }
  }
  return true;
}

void ActivityMachinery::removeDragObject() {
  park(-700);
}

std::string ActivityMachinery::carriedName(std::string_view labelled) const {
  if (!dragObject) return "";
  std::string name = dragObject->name();
  if (const auto* copy = dragObject->asMovieClip(); copy && !labelled.empty() && name == labelled)
    name += "." + copy->currentLabel();
  return name;
}

void ActivityMachinery::carryCopy(std::string_view copyPath, std::string_view label) {
  if (auto* copy = find(copyPath)) {
    copy->setVisible(true);
    if (auto* c = copy->asMovieClip(); c && !label.empty()) c->gotoAndStop(std::string(label));
  }
  attachDragObject(copyPath, "");
}

void ActivityMachinery::setTweenValue() {
  if (!dragObject || !targetObject) return;
  flyBack({targetObject->x(), targetObject->y()});
  playEffects("drop");
  responseTime = 0;
  // A wrong drop after a hint moves a "normal" baby straight to watch instead of waiting for
  // babyReaction; responseTime was just zeroed, so the next rung is a full step away.
  if (values_.wrongDropStep && toviHintCalled && currentBaby &&
      currentBaby->currentLabel() == "normal") {
    currentBaby->gotoAndStop("watch");
    playEffects("watch");
  }
}

void ActivityMachinery::onMotionFinish() {
  if (targetObject) {
    if (auto* home = targetObject->asMovieClip()) home->gotoAndStop(1);
    restoreHome();
  }
  removeDragObject();
}

// --- taps ---

std::optional<std::string> ActivityMachinery::pressedName(engine::MouseEvent& e) {
  auto* target = dynamic_cast<engine::DisplayObject*>(e.target());
  if (!target) return std::nullopt;
  return target->name();
}

std::optional<std::string> ActivityMachinery::press(engine::MouseEvent& e) {
  auto name = pressedName(e);
  if (name && *name == "btnPause") pauseTap();
  return name;
}

bool ActivityMachinery::canPick() const {
  // A tap that handed the story over has discarded the activity: it picks nothing.
  if (activity_->numChildren() == 0) return false;
  // The cursor is also hidden by pauseTap and ShowLevelUp, so picks stay blocked until showScore_C
  // shows it again.
  const auto* hand = find("bighand");
  return !dragObject && hand && hand->visible();
}

bool ActivityMachinery::filtered(const std::string& name) {
  if (name.find("instance") != std::string::npos) return true;
  for (const char* ignored : {"hint", "funnestPlays", "scoreText", "txtTime", "gameBar"})
    if (name == ignored) return true;
  return false;
}

void ActivityMachinery::pauseTap() {
  if (auto* hand = find("bighand")) hand->setVisible(false);
  if (Zorbo::Paused && Zorbo::startPause) return;
  if (Zorbo* g = game()) g->pauseGame();
  Zorbo::Paused = true;
}

bool ActivityMachinery::panelTap(const std::string& name) {
  if (name != "btnNext" && name != "BtnHome" && name != "btnReplay") return false;
  const auto* panel = clip("levelUp");
  // A button pressed before the panel has reached "end", or pressed a second time, still counts as
  // handled, so roomPress does not route it further.
  if (!panel || panel->currentLabel() != "end" || !Zorbo::clickLevelup) return true;
  Zorbo::clickLevelup = false;
  activity_->setMouseEnabled(false);
  activity_->setMouseChildren(false);
  Zorbo* g = game();
  if (name == "btnNext") {
    gameOver(0);
  } else if (name == "BtnHome") {
    if (g) g->createWelcome();
  } else {
    Zorbo::isReplayCalled = true;
    // With the time at 0 the next init uses the full clock. restartValues comes before startLevel,
    // so the level starts from the statics the hook has set.
    Zorbo::commonGameScore = 0;
    Zorbo::commonBar = 1;
    Zorbo::commonTime = 0;
    hooks_->restartValues();
    if (g) g->startLevel();
  }
  return true;
}

// --- the end ---

void ActivityMachinery::ShowLevelUp() {
  if (auto* hand = find("bighand")) hand->setVisible(false);
  Zorbo::levelup = true;
  stopAllEffects();
  if (levelTime > 0) bonusScore = levelUpBonus(levelTime, gameScore, values_.bonusFactor);
  if (auto* field = text("levelUp.scoreBox.levelScore")) field->setText(std::to_string(gameScore));
  if (auto* field = text("levelUp.scoreBox.bonusScore")) field->setText(std::to_string(bonusScore));
  calculateStar();
  stopAllEffects();
  if (auto* panel = clip("levelUp")) {
    panel->setVisible(true);
    panel->gotoAndPlay(2);
  }
  // Played directly, since playEffects is silent once levelup is set, and after the stops, which
  // would cut it off.
  if (auto* s = sounds()) s->playSound(SC::SOUND_LEVELUP);
}

int ActivityMachinery::calculateStar() {
  const int stars = starsFor(levelTime);
  Zorbo::star = stars;
  // The total accumulates, so each call adds again: with 20 seconds left it grows by 2.
  Zorbo::starCount += stars;
  return stars;
}

int ActivityMachinery::chapter() const {
  if (const int own = hooks_->chapter(); own > 0) return own;
  const int sub = hooks_->currentSubLevel();
  return sub == 1 ? values_.chapterOfFirst : values_.chapterOfOthers;
}

void ActivityMachinery::showScore() {
  story::writeChapterTotal(chapter(), gameScore + bonusScore);
}

void ActivityMachinery::gameOver(int code) {
  Zorbo* g = game();
  if (!g) return;
  // Written before the branch, so a lost round stores its total too. On a loss the carried values
  // below are left as they are and chapterEnd is not run.
  showScore();
  if (code == 1) {
    stopAllEffects();
    g->createYouLose();
    return;
  }
  Zorbo::commonGameScore = 0;
  Zorbo::commonBar = 1;
  Zorbo::commonTime = 0;
  hooks_->chapterEnd();
}

bool ActivityMachinery::handOver() {
  // At 0 the time-out takes precedence. Otherwise a score of 300 with 42 seconds left is stored,
  // and the next init resumes from both if its row carries the clock.
  if (levelTime <= 0 || Zorbo::levelup) return false;
  Zorbo::commonGameScore = gameScore;
  const auto* bar = clip("gameBar");
  Zorbo::commonBar = bar ? bar->currentFrame() : Zorbo::commonBar;
  Zorbo::commonTime = levelTime;
  return true;
}

void ActivityMachinery::leaveFor(int level, int sub, bool stopEffects) {
  if (levelTime <= 0) return;
  if (stopEffects) stopAllEffects();
  Zorbo* g = game();
  // The hand-over can discard the activity's children, so nothing here may follow it.
  if (g && handOver()) story::handOver(*g, level, sub);
}

void ActivityMachinery::timeOut() {
  stopAllEffects();
  // Set before gameOver, so that no further tick counts the clock down and loses the round twice.
  Zorbo::levelup = true;
  gameOver(1);
}

// --- cues ---

CueTable withMachineryCuesSilent(CueTable own) {
  // emplace keeps a cue the activity already has. The others get id -1, and since playEffects
  // searches this table first, the shared sound is not reached.
  for (const char* cue : {"watch", "tense", "sobbing", "stopWatch", "stopTense", "stopSobbing",
                          "alienTense", "stopAlienTense", "click"})
    own.emplace(cue, CueEffect{});
  return own;
}

void ActivityMachinery::stopAllEffects() {
  if (auto* s = sounds()) s->stopAllSoundEffects();
}

void ActivityMachinery::playEffects(const std::string& cue) {
  if (levelTime <= 0 || Zorbo::levelup) return;
  // The scene may take the cue whole; after that its own table wins over the shared one, so the
  // same name can mean a different sound in each activity.
  if (hooks_->ownCue(cue)) return;
  const CueEffect* effect = nullptr;
  if (const CueTable* own = hooks_->cues()) {
    const auto row = own->find(cue);
    if (row != own->end()) effect = &row->second;
  }
  if (!effect) {
    const auto common = machineryCues().find(cue);
    if (common != machineryCues().end()) effect = &common->second;
  }
  auto* s = sounds();
  // A cue listed with no effect (id -1) plays nothing.
  if (!effect || !s || effect->id < 0) return;
  if (effect->play) {
    s->playSound(effect->id);
    return;
  }
  s->stopSound(effect->id);
  if (effect->id2 >= 0) s->stopSound(effect->id2);
}

}  // namespace zorbo::machinery
