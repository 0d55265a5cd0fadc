/*
 * Runs one level from start to end on two inputs, the frame tick and the tap. The tick moves the
 * clock and the bar, checks whether the goal clip has reached "happy", and steps the moods of the
 * heroine and the cats. A tap drops the carried copy, sends it home or picks up a new one. Both
 * paths share the carried copy and its home, the flag that a question is waiting, and the static
 * flags on Crumpla that freeze the tick. init() has to run before either, since it sets up the
 * tweens. Clips are looked up by name at each use, and a missing one is usually just skipped.
 */
#include "games/crumpla/levels/machinery/LevelMachinery.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "games/common/levels/HintBubble.h"
#include "games/common/levels/Impatience.h"
#include "games/common/levels/SceneLookup.h"
#include "games/crumpla/Crumpla.h"

namespace crumpla::machinery {

namespace {

using SC = SoundController_Crumpla;

bool contains(std::string_view label, std::string_view part) {
  return label.find(part) != std::string_view::npos;
}

// The heroine's voices, stopped while she herself is carried.
constexpr int kVoices[] = {SC::SOUND_CRY,    SC::SOUND_WATCH, SC::SOUND_SOB,
                           SC::SOUND_TENSED, SC::SOUND_CLAP,  SC::SOUND_LAUGH};

// The cues every tea-party level has: the heroine's voices and her ladder's,
// the drop of a wrong copy, a character appearing, jumping or talking. A
// level's own table lists the rest.
constexpr Cue kSharedCues[] = {
    {"cry", SC::SOUND_CRY},     {"watch", SC::SOUND_WATCH},   {"tense", SC::SOUND_TENSED},
    {"sobbing", SC::SOUND_SOB}, {"laugh", SC::SOUND_LAUGH},   {"clap", SC::SOUND_CLAP},
    {"drop", SC::SOUND_DROP},   {"appear", SC::SOUND_APPEAR}, {"jump", SC::SOUND_JUMP},
    {"talk", SC::SOUND_TALK},
};

// The labels on which a wrong drop costs bar frames where the cost needs one.
bool ladderLabel(std::string_view label, std::string_view watchLike) {
  // These are whole-label matches, so a card label such as "normalcard" is not among them, while
  // the Exp labels below match anywhere in the name.
  for (std::string_view l : {"normal", "watch", "tense", "sobbing", "cry"})
    if (label == l) return true;
  // Without the empty check, a level that sets no such label would match a clip whose current
  // label is empty.
  if (!watchLike.empty() && label == watchLike) return true;
  return contains(label, "Expnormal") || contains(label, "Exptense") ||
         contains(label, "Expsobbing");
}

}  // namespace

// With no hooks given, the machinery's own default hooks stand in, so hooks_ is never null and its
// calls need no test.
LevelMachinery::LevelMachinery(engine::MovieClip& level, const LevelParams& params)
    : LevelScene(level), params_(params), hooks_(&ownHooks_) {}

// The hooks are kept by address and must outlive the machinery. LevelHost passes itself while it
// is still being constructed, so they may be stored here but not called.
LevelMachinery::LevelMachinery(engine::MovieClip& level, const LevelParams& params,
                               LevelHooks& hooks)
    : LevelScene(level), params_(params), hooks_(&hooks) {}

LevelMachinery::~LevelMachinery() {
  tearDown();
}

// --- scene lookup ---

std::shared_ptr<engine::Sprite> LevelMachinery::sprite(const std::string& name) const {
  return std::dynamic_pointer_cast<engine::Sprite>(level_->getChildByName(name));
}

// The game is expected exactly two parents above the level; a level that is detached or nested
// differently gets null.
Crumpla* LevelMachinery::game() const {
  auto* container = level_->parent();
  return container ? dynamic_cast<Crumpla*>(container->parent()) : nullptr;
}

// Gives the open question's label, or an empty string while the bubble is hidden or its opening
// animation has not yet reached "end".
std::string LevelMachinery::openHint(const char* bubbleName) const {
  engine::MovieClip* bubble = clip(bubbleName);
  if (!bubble || !bubble->visible() || bubble->currentLabel() != "end") return {};
  engine::MovieClip* inner = clip(std::string(bubbleName) + ".hint");
  return inner ? inner->currentLabel() : std::string();
}

// Visibility is not tested here: a hidden bubble still standing at "end" counts. bubbleOpen adds
// that test.
bool LevelMachinery::hintAtEnd(std::string_view label, const char* bubbleName) const {
  engine::MovieClip* bubble = clip(bubbleName);
  engine::MovieClip* inner = clip(std::string(bubbleName) + ".hint");
  return bubble && inner && bubble->currentLabel() == "end" && inner->currentLabel() == label;
}

bool LevelMachinery::bubbleOpen(std::string_view label, const char* bubbleName) const {
  const engine::MovieClip* bubble = clip(bubbleName);
  return bubble && bubble->visible() && hintAtEnd(label, bubbleName);
}

bool LevelMachinery::pointerIn(const std::string& path) const {
  const engine::DisplayObject* target = find(path);
  if (!target) return false;
  const engine::Point p = common::levels::pointerOnStage();
  return target->hitTestPoint(p.x, p.y);
}

bool LevelMachinery::copyHits(const std::string& path) const {
  const engine::DisplayObject* target = find(path);
  return target && dragObject && dragObject->hitTestObject(*target);
}

void LevelMachinery::show(const std::string& name, bool on) const {
  if (auto* o = find(name)) o->setVisible(on);
}

void LevelMachinery::takesTaps(const std::string& name, bool on) const {
  common::levels::takesTaps(find(name), on);
}

void LevelMachinery::to(const std::string& name, const std::string& label) const {
  if (auto* c = clip(name)) c->gotoAndStop(label);
}

void LevelMachinery::toFrame(const std::string& name, int frame) const {
  if (auto* c = clip(name)) c->gotoAndStop(frame);
}

// Opens a bubble at once, without the delay that showHint goes through. The inner label is set
// before the animation starts, and openHint and bubbleOpen ignore the bubble until it plays
// through to "end".
void LevelMachinery::openNow(const std::string& bubbleName, const std::string& label) const {
  if (auto* bubble = clip(bubbleName)) {
    bubble->setVisible(true);
    to(bubbleName + ".hint", label);
    bubble->gotoAndPlay(2);
  }
}

void LevelMachinery::mirror(const std::string& name) const {
  if (auto* o = find(name)) o->setScaleX(-o->scaleX());
}

void LevelMachinery::moveTo(const std::string& name, double x, double y) const {
  if (auto* o = find(name)) {
    o->setX(x);
    o->setY(y);
  }
}

// --- start ---

void LevelMachinery::init() {
  levelTime = params_.clockLength;
  tempTime = 0;
  getGameTime(levelTime);
  if (auto* score = text("scoreText")) score->setText("0");
  Crumpla::levelup = false;
  setBabyHappy(false);
  // The tweens must be set up before they can be stopped below, and the level's own scene comes
  // last so that it can override these defaults.
  initTweens([this] { onMotionFinish(); });
  t1->stop();
  t2->stop();
  hooks_->setInitState();
}

// --- the frame tick ---

void LevelMachinery::onEnter() {
  if (Crumpla::levelup || Crumpla::Paused || ended_) return;
  auto* cursor = find("bighand");
  // Shown at the start of the tick and hidden again further down while a copy is carried, so the
  // hand returns by itself once the copy is gone.
  if (cursor) cursor->setVisible(true);
  if (auto* score = text("scoreText")) score->setText(std::to_string(gameScore));
  hooks_->scheduler();
  Crumpla::currentTime = levelTime;

  const Tick step = tick(params_.ticksPerSecond);
  if (step == Tick::SecondDown || step == Tick::RanOut) getGameTime(levelTime);
  // When time runs out, a goal already at "happy" still wins, even if its countdown has not
  // finished. Otherwise the level is lost, and the tick must stop there because gameOver tears the
  // level down.
  if (step == Tick::RanOut) {
    engine::MovieClip* goal = clip(params_.goalClip);
    if (Crumpla::soundController) Crumpla::soundController->stopAllSoundEffects();
    if (goal && goal->currentLabel() == "happy") {
      engine::Runtime::current().pointer().setCursorVisible(true);
      ShowLevelUp();
    } else {
      Crumpla::levelup = true;
      gameOver(1);
      return;
    }
  }

  barTick(params_.bar, clip("gameBar"));
  // Copies the flag to Crumpla's static one after the bar's tick, keeping the two equal.
  setBabyHappy(babyHappy);

  engine::Runtime::current().pointer().setCursorVisible(false);
  if (auto* hand = dynamic_cast<engine::Sprite*>(cursor)) {
    engine::Point at = common::levels::pointerIn(*level_);
    hand->setX(at.x);
    hand->setY(at.y);
    // The hand lies right under the pointer, so it must not take the mouse itself or it would
    // catch the taps meant for the objects below.
    hand->setMouseEnabled(false);
    hand->setMouseChildren(false);
    if (params_.raiseCursor) level_->setChildIndex(hand, level_->numChildren() - 1);
  }

  if (engine::MovieClip* goal = clip(params_.goalClip); goal && goal->currentLabel() == "happy") {
    // Despite its name, setting this flag blocks picking: onDown attaches a copy only while it is
    // false.
    isClickable = true;
    if (auto* bubble = find("hint")) bubble->setVisible(false);
    common::levels::fillBar(clip("gameBar"));
    if (dragObject && targetObject) {
      // A copy flying home lands nowhere: it is put away here.
      if (t1) t1->stop();
      if (t2) t2->stop();
      if (auto* home = targetObject->asMovieClip()) home->prevFrame();
      dragObject->setVisible(false);
      targetObject.reset();
      removeDragObject();
    }
    countDown();
  }

  babyReaction();
  if (params_.catPeriod > 0) catReaction();
  if (dragObject && cursor) cursor->setVisible(false);
  if (dragObject && dragObject->name() == "Dbaby")
    stopEffects(std::begin(kVoices), std::end(kVoices));
  if (hintBubble) playHintAnim();
}

// --- the tap handler ---

void LevelMachinery::onDown(engine::MouseEvent& e) {
  // A tap on something that is not a display object goes on with an empty name, which can still
  // drop a carried copy but picks up nothing by the general rule.
  auto* target = dynamic_cast<engine::DisplayObject*>(e.target());
  onDown(target ? target->name() : std::string());
}

void LevelMachinery::onDown(const std::string& name) {
  if (ended_) return;
  str = name;
  // Before the panel reaches "end", a tap on the button falls through and is handled like any
  // other.
  if (str == "btnNext") {
    engine::MovieClip* panel = clip("levelUp");
    if (panel && panel->currentLabel() == "end") {
      if (Crumpla::soundController) Crumpla::soundController->playSound(SC::SOUND_CLICK);
      Crumpla::isLevelUp = false;
      // The level is taken apart here: nothing after this touches it.
      gameOver(0);
      return;
    }
  }
  // Taps are ignored during a flight home, so the copy cannot be dropped or replaced halfway.
  if (flying()) return;
  // The result is not used. What counts is whether a copy with a home is still held afterwards, so
  // a level that accepts a copy has to release it in its drop table, or the copy is treated as a
  // wrong drop.
  if (dragObject) hooks_->drop(dragObject->name());
  if (dragObject && targetObject) setTweenValue();
  // Flash gives unnamed objects names of this form. The test comes after the drop so that a copy
  // can be let go over such objects too.
  if (contains(str, "instance")) return;
  for (std::string_view skipped : {"hint", "funnestPlays", "scoreText", "txtTime", "gameBar"})
    if (str == skipped) return;
  if (!dragObject) hooks_->clickActivity(str);
  const auto* cursor = find("bighand");
  // The tick hides the cursor while a copy is carried, so after a tap that lands one, the
  // visibility test can hold off a new pick until the next tick. A level without this clip skips
  // the test.
  if (!dragObject && (!cursor || cursor->visible()) && !isClickable) attachDragObject();
}

// --- clock, score and bar ---

void LevelMachinery::getGameTime(int seconds) {
  if (auto* time = text("txtTime")) time->setText(formatClock(seconds));
}

void LevelMachinery::countDown() {
  // Called on each tick with the goal reached. The counter rises before the comparison, so with
  // goalWait at 3 two calls return and the third shows the panel.
  if (++timeCounter1 < params_.goalWait) return;
  if (auto* cursor = find("bighand")) cursor->setVisible(false);
  engine::Runtime::current().pointer().setCursorVisible(true);
  ShowLevelUp();
}

void LevelMachinery::countDown1() {
  ScoreBar::countDown1(params_.bar.window);
  setBabyHappy(babyHappy);
}

void LevelMachinery::updateScoreBar() {
  ScoreBar::updateScoreBar(100);
  setBabyHappy(true);
}

// The level and the game each keep a copy of this flag; changing it only through here keeps them
// in step.
void LevelMachinery::setBabyHappy(bool on) {
  babyHappy = on;
  Crumpla::babyHappy = on;
}

// --- bubble and hand ---

void LevelMachinery::showHint(const std::string& label) {
  // This only requests the bubble: the tick calls playHintAnim, which opens it once bubbleDelay
  // has passed.
  hintBubble = true;
  common::levels::showHintKey(clip("hint"), label);
}

void LevelMachinery::playHintAnim() {
  if (!common::levels::delayDone(hintBubble, hintCount, params_.bubbleDelay)) return;
  if (auto* bubble = clip("hint")) {
    bubble->setVisible(true);
    bubble->gotoAndPlay(2);
  }
}

void LevelMachinery::actHint() {
  const engine::MovieClip* inner = clip("hint.hint");
  const std::string label = inner ? inner->currentLabel() : std::string();
  const auto& skip = params_.notWaiting;
  // A question counts as waiting unless its label is in notWaiting. The flag lets the ladder climb
  // past its calm steps and makes wrong drops cost something.
  toviHintCalled = std::find(skip.begin(), skip.end(), label) == skip.end();
  SetHand();
}

void LevelMachinery::SetHand() {
  hooks_->setHand();
}

void LevelMachinery::handTo(int frame) {
  if (auto* hand = clip("hand")) hand->gotoAndStop(frame);
}

const CopyHand* LevelMachinery::carriedHand(std::span<const CopyHand> rows) const {
  const std::string copy = carried();
  if (copy.empty()) return nullptr;
  // The first matching row wins, so the table's order matters. A row marked open also needs its
  // bubble to be visible; the others accept a hidden one at "end".
  for (const CopyHand& row : rows) {
    if (copy != row.copy) continue;
    const std::string bubble(row.bubble);
    if (row.open ? bubbleOpen(row.hint, bubble.c_str()) : hintAtEnd(row.hint, bubble.c_str()))
      return &row;
  }
  return nullptr;
}

// --- ladders ---

void LevelMachinery::babyReaction() {
  // One step is taken each time the wait runs out. With a question waiting, the plain labels go
  // normal, watch, tense, sobbing, cry, then swing between sobbing and cry. With none waiting,
  // normal and watch alternate, but tense still moves on to sobbing.
  if (!common::levels::impatienceDue(responseTime, params_.impatienceStep)) return;
  engine::MovieClip* baby = currentBaby;
  if (!baby) return;
  const std::string label = baby->currentLabel();
  const bool watchLike = label == "watch" || label == params_.watchLike;
  auto to = [&](const char* next, const char* cue) {
    baby->gotoAndStop(next);
    if (cue) playEffects(cue);
  };
  // Card and Exp labels move to the neighbouring frame instead of a named one, so the clip's
  // frames must stay in ladder order.
  auto frame = [&](bool forward, const char* cue) {
    forward ? baby->nextFrame() : baby->prevFrame();
    playEffects(cue);
  };
  if (label == "normal") {
    to("watch", "watch");
  } else if (*params_.crossFrom && label == params_.crossFrom) {
    if (toviHintCalled) to(params_.crossTo, "tense");
  } else if (watchLike) {
    toviHintCalled ? to("tense", "tense") : to("normal", nullptr);
  } else if (label == "tense") {
    to("sobbing", "sobbing");
  } else if (label == "sobbing") {
    if (toviHintCalled || params_.sobToCryAlways) to("cry", "cry");
  } else if (label == "cry") {
    to("sobbing", "sobbing");
  } else if (params_.cardRows && contains(label, "normalcard")) {
    if (toviHintCalled) frame(true, "watch");
  } else if (params_.cardRows && contains(label, "watchcard")) {
    frame(true, "tense");
  } else if (params_.cardRows && contains(label, "tensecard")) {
    frame(true, "sobbing");
  } else if (params_.cardRows && contains(label, "sobbingcard")) {
    frame(true, "cry");
  } else if (params_.cardRows && contains(label, "crycard")) {
    frame(false, "sobbing");
  } else if (contains(label, "Expnormal")) {
    if (toviHintCalled) frame(true, "tense");
  } else if (contains(label, "Exptense")) {
    frame(true, "sobbing");
  } else if (contains(label, "Expsobbing")) {
    // This ladder has no cry step, so it swings between its tense and sobbing frames.
    frame(false, "tense");
  }
}

void LevelMachinery::catReaction() {
  // At most one cat meows per period, the first in table order found at rest. The count restarts
  // at 0 and rises to 1 in the same call, so with catPeriod at 3 the next check comes three calls
  // later.
  if (catresponseTime >= params_.catPeriod) {
    for (const CatRow& row : params_.cats) {
      if (auto* cat = clip(row.name); cat && cat->currentLabel() == row.rest) {
        cat->gotoAndStop(row.meow);
        break;
      }
    }
    catresponseTime = 0;
  }
  ++catresponseTime;
}

// Climbs at once instead of waiting for the timer, and goes from normal straight to tense. Labels
// without a row, such as cry, stay where they are but can still cost bar frames.
void LevelMachinery::wrongDropStep() {
  engine::MovieClip* baby = currentBaby;
  if (!baby) return;
  const std::string label = baby->currentLabel();
  auto to = [&](const char* next, const char* cue) {
    baby->gotoAndStop(next);
    playEffects(cue);
  };
  auto forward = [&](const char* cue) {
    baby->nextFrame();
    playEffects(cue);
  };
  if (*params_.crossFrom && label == params_.crossFrom) {
    to(params_.crossTo, "tense");
    return;  // this step costs no bar frames
  }
  if (label == "normal" || label == "watch" || label == params_.watchLike) {
    to("tense", "tense");
  } else if (label == "tense") {
    to("sobbing", "sobbing");
  } else if (label == "sobbing") {
    to("cry", "cry");
  } else if (params_.cardRows && contains(label, "normalcard")) {
    forward("watch");
  } else if (params_.cardRows && contains(label, "watchcard")) {
    forward("tense");
  } else if (params_.cardRows && contains(label, "tensecard")) {
    forward("sobbing");
  } else if (params_.cardRows && contains(label, "sobbingcard")) {
    forward("cry");
  } else if (contains(label, "Expnormal")) {
    forward("tense");
  } else if (contains(label, "Exptense")) {
    forward("sobbing");
  }
  // The label tested is the one from before the step. With costOnLadderLabels set, card labels
  // therefore climb without moving the bar.
  if (!params_.costOnLadderLabels || ladderLabel(label, params_.watchLike))
    common::levels::moveBar(clip("gameBar"), -params_.wrongDropCost);
}

// --- cues ---

void LevelMachinery::playEffects(const std::string& cue) {
  // Cues are silent once the clock is at zero or the level is over.
  if (levelTime <= 0 || Crumpla::levelup || !Crumpla::soundController) return;
  if (hooks_->ownCue(cue)) return;
  // The level's table is searched before the shared one, so a level can replace a shared cue by
  // listing the same name. An unknown cue plays nothing.
  for (std::span<const Cue> table : {hooks_->cues(), std::span<const Cue>(kSharedCues)})
    for (const Cue& c : table)
      if (c.first == cue) return Crumpla::soundController->playSound(c.second);
}

void LevelMachinery::stopEffects(const int* first, const int* last) {
  if (!Crumpla::soundController) return;
  for (; first != last; ++first) Crumpla::soundController->stopSound(*first);
}

// --- copies ---

bool LevelMachinery::stepsHome(const engine::Sprite& home) const {
  // Level 1 uses these two names and ignores framedHomes. pick and onMotionFinish both ask this
  // function, so a home moved one frame forward is later moved one frame back.
  if (params_.level == 1) return home.name() == "gcard" || home.name() == "cardbag";
  const auto& framed = params_.framedHomes;
  return std::find(framed.begin(), framed.end(), home.name()) != framed.end();
}

bool LevelMachinery::pick(const std::string& copyName, const std::string& homeName) {
  std::shared_ptr<engine::Sprite> copy = sprite(copyName);
  if (!copy) return false;
  std::shared_ptr<engine::Sprite> home = homeName.empty() ? nullptr : sprite(homeName);
  if (auto* cursor = find("bighand")) cursor->setVisible(false);
  carry(copy, home);
  level_->setChildIndex(copy.get(), level_->numChildren() - 1);
  // The hand table looks at the carried copy, so this has to follow carry().
  SetHand();
  if (home) {
    if (auto* homeClip = home->asMovieClip()) {
      if (stepsHome(*home)) {
        homeClip->nextFrame();
      } else {
        homeClip->gotoAndStop(2);
      }
    }
  }
  // Zero means that the level leaves the tool alone, so it cannot serve as a target position.
  if (params_.toolOffX != 0)
    if (auto* tool = find("tool")) tool->setX(params_.toolOffX);
  return true;
}

void LevelMachinery::attachDragObject() {
  if (hooks_->specialPick(str)) return;
  if (str.empty() || !sprite(str)) return;
  // A copy is named after its home with a D in front: tapping "baby" carries "Dbaby". If there is
  // no such copy, pick changes nothing.
  pick("D" + str, str);
}

void LevelMachinery::removeDragObject() {
  park(params_.parkedX);
}

void LevelMachinery::setTweenValue() {
  if (!dragObject) return;
  // On the listed questions this one copy stays in hand after a miss, with no flight and no
  // penalty.
  if (*params_.stayingCopy && carried() == params_.stayingCopy) {
    const engine::MovieClip* inner = clip("hint.hint");
    const std::string label = inner ? inner->currentLabel() : std::string();
    for (std::string_view h : params_.stayingHints)
      if (label == h) return;
  }
  engine::Point home{};
  if (targetObject) home = {targetObject->x(), targetObject->y()};
  flyBack(home);
  playEffects("drop");
  // Restarting the wait keeps the timed ladder from adding its own step right after this one. The
  // heroine steps only while her question waits, but the hook for the other characters runs either
  // way.
  responseTime = 0;
  if (toviHintCalled) wrongDropStep();
  hooks_->afterWrongDrop();
}

void LevelMachinery::onMotionFinish() {
  // Once targetObject is cleared below, a repeated call does nothing; after tearDown a late one is
  // ignored as well.
  if (ended_ || !targetObject) return;
  targetObject->setMouseEnabled(true);
  targetObject->setMouseChildren(true);
  if (auto* home = targetObject->asMovieClip()) {
    if (stepsHome(*targetObject)) {
      home->prevFrame();
    } else {
      home->gotoAndStop(1);
    }
  }
  targetObject.reset();
  removeDragObject();
  SetHand();
}

std::string LevelMachinery::carried() const {
  return dragObject ? dragObject->name() : std::string();
}

// --- the end ---

void LevelMachinery::ShowLevelUp() {
  // The panel shows, and its stars count, once per level.
  if (panelShown_) return;
  // On the tick when time runs out, both the time-up branch and countDown can get here; without
  // this flag the stars would be added twice.
  panelShown_ = true;
  if (auto* cursor = find("bighand")) cursor->setVisible(false);
  // This stops further ticks, while isLevelUp below stays set until the next button clears it.
  Crumpla::levelup = true;
  if (Crumpla::soundController) Crumpla::soundController->stopAllSoundEffects();
  bonusScore = common::levels::timeBonus(levelTime, params_.bonusFactor);
  if (auto* t = text("levelUp.scoreBox.levelScore")) t->setText(std::to_string(gameScore));
  if (auto* t = text("levelUp.scoreBox.bonusScore")) t->setText(std::to_string(bonusScore));
  calculateStar();
  if (auto* panel = clip("levelUp")) {
    panel->setVisible(true);
    panel->gotoAndPlay(2);
  }
  Crumpla::isLevelUp = true;
}

void LevelMachinery::calculateStar() {
  const int stars = common::levels::ratingFor(levelTime, {3, 2, 1});
  Crumpla::star = stars;
  // The frames run opposite to the stars: three stars show frame 1, one star shows frame 3.
  if (auto* smiley = clip("levelUp.scoreBox.mySmiley")) smiley->gotoAndStop(4 - stars);
  Crumpla::starCount += stars;
  if (Crumpla::soundController) Crumpla::soundController->stopAllSoundEffects();
}

void LevelMachinery::showScore() {
  // The bonus is worked out in ShowLevelUp, so on a won level that has to come first.
  if (double* total = common::frame::levelScoreField<Crumpla>("totalScore", params_.level))
    *total = gameScore + bonusScore;
}

void LevelMachinery::gameOver(int code) {
  // Without a game above it the level does nothing here, not even its teardown.
  Crumpla* doc = game();
  if (!doc) return;
  tearDown();
  showScore();
  if (code == 0) {
    ++Crumpla::currentLevel;
    // The call into the game comes last because the level may be gone afterwards; no member may be
    // used after it.
    params_.lastLevel ? doc->startGame() : doc->createTutorial();
  } else {
    if (Crumpla::soundController) Crumpla::soundController->stopAllSoundEffects();
    doc->createYouLose();
  }
}

void LevelMachinery::tearDown() {
  // The tick, the taps and the tween callback all check this flag. Running this twice does no
  // harm, as happens when the destructor follows gameOver, and the null tests cover a level that
  // was never started.
  ended_ = true;
  if (t1) t1->stop();
  if (t2) t2->stop();
}

}  // namespace crumpla::machinery
