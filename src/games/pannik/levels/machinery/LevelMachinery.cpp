/*
 * Drives a kitchen level through small steps that share one set of fields (the clock, the carried
 * copy, waitingTime, endGame) and act on clips looked up by name. What differs between levels
 * comes from params_ and from calls into hooks_. A wrong drop goes from setTweenValue through the
 * flight to onMotionFinish, which parks the copy and brings the hand cursor back. A level ends
 * either by clockStep, timeOut and gameOver(0), or by showLevelUp, which writes the totals, and
 * then nextTap with gameOver(1). Once endGame is set, cues and object taps are refused and the
 * hand stays away.
 */
#include "games/pannik/levels/machinery/LevelMachinery.h"

#include <algorithm>
#include <map>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/runtime/Runtime.h"
#include "games/common/levels/CueTable.h"
#include "games/common/levels/Impatience.h"
#include "games/common/levels/LevelValues.h"
#include "games/common/levels/SceneLookup.h"
#include "games/common/links/LinkSettings.h"
#include "games/common/links/OpenPage.h"
#include "games/pannik/Pannik.h"

namespace pannik::machinery {

namespace {

using SC = SoundController_Pannik;
using common::levels::kParkedX;
using common::levels::Rung;

SoundController_Pannik* sounds() {
  return Pannik::soundController.get();
}

void stopAllEffects() {
  if (auto* s = sounds()) s->stopAllSoundEffects();
}

// The cues every level understands: true plays the effect, false stops it.
const common::levels::CueTable& cueTable() {
  // Built on the first call and shared by the levels after that.
  static const common::levels::CueTable table = {
      {"click", {SC::SOUND_CLICK, true}}, {"drop", {SC::SOUND_DROP, true}},
      {"watch", {SC::SOUND_WATCH, true}}, {"tense", {SC::SOUND_TENSED, true}},
      {"sob", {SC::SOUND_SOB, true}},     {"stopSob", {SC::SOUND_SOB, false}},
      {"cry", {SC::SOUND_CRY, true}},     {"stopCry", {SC::SOUND_CRY, false}},
      {"laugh", {SC::SOUND_LAUGH, true}}, {"stopLaugh", {SC::SOUND_LAUGH, false}},
  };
  return table;
}

// The timed ladder of a waiting request. Level 1 stops the loop it leaves.
constexpr Rung kTimedLadder[] = {{"normal", "watch", "watch"},
                                 {"watch", "tense", "tense"},
                                 {"tense", "sobbing", "sob"},
                                 {"sobbing", "crying", "cry"},
                                 {"crying", "sobbing", "sob"}};
// Each row gives the label the face is on, the label it moves to and the cues to play. The last
// two rows lead into each other, so a face left waiting alternates between sobbing and crying.
constexpr Rung kTimedLadderStopping[] = {{"normal", "watch", "watch"},
                                         {"watch", "tense", "tense"},
                                         {"tense", "sobbing", "sob"},
                                         {"sobbing", "crying", "stopSob", "cry"},
                                         {"crying", "sobbing", "stopCry", "sob"}};
// The jump of a wrong drop.
constexpr Rung kWrongDropLadder[] = {{"normal", "tense", "tense"},
                                     {"watch", "tense", "tense"},
                                     {"tense", "sobbing", "sob"},
                                     {"sobbing", "crying", "cry"}};

}  // namespace

void playSound(int id) {
  if (auto* s = sounds()) s->playSound(id);
}

void stopSound(int id) {
  if (auto* s = sounds()) s->stopSound(id);
}

// --- scene lookup ---

engine::MovieClip* LevelMachinery::face() const {
  return hooks_->face();
}

// Expects the document class exactly two parents up. Null when the level is not attached or sits
// elsewhere, so callers test the result.
Pannik* LevelMachinery::game() const {
  auto* container = level_->parent();
  return container ? dynamic_cast<Pannik*>(container->parent()) : nullptr;
}

engine::Point LevelMachinery::pointerInLevel() const {
  return common::levels::pointerIn(*level_);
}

// --- construction and start ---

void LevelMachinery::construct() {
  levelTime = params_.clockLength;
  getGameTime(levelTime);
}

void LevelMachinery::initTweens() {
  // The callback holds a bare `this`, so this object must stay at its address and outlive the
  // tweens.
  initTweens([this] { onMotionFinish(); });
}

// --- tick steps ---

void LevelMachinery::writeScore() {
  if (auto* field = text("scoreText")) field->setText(std::to_string(gameScore));
}

bool LevelMachinery::pausedStep() {
  // Leaves the button alone while paused, so frame 2 set by pauseTap stays; the first step after
  // the pause puts it back to frame 1.
  if (Pannik::Paused) return true;
  if (auto* button = clip("btnPause")) button->gotoAndStop(1);
  return false;
}

// Goes by the face's present label, whatever changed it. Levels 2 to 4 depend on this: their timed
// ladder has no stop cues, so when the face goes from sobbing to crying it is this step that ends
// the sob.
void LevelMachinery::loopStops() {
  engine::MovieClip* f = face();
  const std::string label = f ? f->currentLabel() : std::string();
  if (label != "crying" && !hooks_->keepsCry(label)) stopSound(SC::SOUND_CRY);
  if (label != "sobbing" && !hooks_->keepsSob(label)) stopSound(SC::SOUND_SOB);
}

void LevelMachinery::firstRequestStep(const std::function<void()>& chooseFirst) {
  // The delay is tested first, so it is handled the same way when `chooseFirst` is empty.
  if (common::levels::delayDone(canShow, orderWait, params_.firstRequestDelay) && chooseFirst)
    chooseFirst();
}

void LevelMachinery::carriedCopyStep() {
  auto* panel = dynamic_cast<engine::DisplayObjectContainer*>(find("soundPannel"));
  if (dragObject) {
    // With its children switched off the panel itself is the target of a tap; without a copy it is
    // the reverse, and the children get their own taps.
    if (panel) {
      panel->setMouseEnabled(true);
      panel->setMouseChildren(false);
    }
    if (auto* hand = find("bigHand")) hand->setVisible(false);
  } else if (panel) {
    panel->setMouseEnabled(false);
    panel->setMouseChildren(true);
  }
}

void LevelMachinery::clockStep() {
  const Tick tick = LevelClock::tick(params_.ticksPerSecond);
  // Nothing to redraw on these ticks, as the shown time has not changed.
  if (tick == Tick::Stopped || tick == Tick::Counted) return;
  // Running out ends the level, which shows its last time itself.
  if (tick == Tick::RanOut && !endGame) return timeOut();
  getGameTime(levelTime);
}

void LevelMachinery::timeOut() {
  // The hook comes first so that the level still finds the copy in hand.
  if (dragObject) {
    hooks_->onTimeOut();
    removeDragObject();
  }
  // Must follow removeDragObject, which can call attachHand and set the hand at the pointer again;
  // parked earlier, it would come back on the scene.
  if (auto* hand = dynamic_cast<engine::Sprite*>(find("bigHand"))) {
    hand->stopDrag();
    hand->setX(kParkedX);
  }
  showMouse();
  // The clock shows 00:00 on the lose screen's snapshot of the level.
  getGameTime(levelTime);
  gameOver(0);
}

void LevelMachinery::barWindowStep() {
  barTick(params_.bar, clip("gameBar"));
}

void LevelMachinery::bubbleStep(bool sendHint) {
  bubbleTick(clip("bubble"), params_.bubbleDelay, sendHint);
}

void LevelMachinery::BabyReaction() {
  // Tested before the wait is looked at, so a tick the level disallows leaves waitingTime as it
  // was.
  if (!hooks_->ladderAllowed()) return;
  if (!common::levels::impatienceDue(waitingTime, params_.impatienceStep)) return;
  if (params_.level == 1)
    common::levels::climb(face(), kTimedLadderStopping,
                          [this](const std::string& cue) { playEffects(cue); });
  else
    common::levels::climb(face(), kTimedLadder,
                          [this](const std::string& cue) { playEffects(cue); });
}

// --- score and bar ---

void LevelMachinery::updateScoreBar() {
  // The qualifier is needed: this method hides the base's one of the same name, and a plain call
  // would call itself without end.
  ScoreBar::updateScoreBar();
}

void LevelMachinery::countDown1() {
  ScoreBar::countDown1(params_.bar.window);
}

void LevelMachinery::loseBar(int frames) {
  common::levels::moveBar(clip("gameBar"), -frames);
}

void LevelMachinery::fillBar() {
  common::levels::fillBar(clip("gameBar"));
}

void LevelMachinery::getGameTime(int lTime) {
  if (auto* field = text("txtTime")) field->setText(formatClock(lTime));
}

// --- requests and the bubble ---

bool LevelMachinery::canAct() const {
  return common::levels::bubbleShows(clip("bubble"));
}

void LevelMachinery::closeBubble() {
  common::levels::closeBubble(clip("bubble"));
}

// --- face and cues ---

void LevelMachinery::faceTo(const std::string& label) {
  if (engine::MovieClip* f = face()) f->gotoAndStop(label);
}

void LevelMachinery::ladderJump() {
  // While isWaiting is set a wrong drop does not move the face.
  if (isWaiting) return;
  common::levels::climb(face(), kWrongDropLadder,
                        [this](const std::string& cue) { playEffects(cue); });
}

void LevelMachinery::playEffects(const std::string& mySound) {
  // After the end, or with no time left, even the level's own cues are not asked. Otherwise a true
  // result from ownCue means the level has dealt with the cue, and the shared table is skipped.
  if (endGame || levelTime <= 0) return;
  if (hooks_->ownCue(mySound)) return;
  common::levels::runCue(cueTable(), mySound, sounds());
}

// --- picking up and dropping ---

void LevelMachinery::attachDragObject(const std::shared_ptr<engine::Sprite>& copy,
                                      const std::shared_ptr<engine::Sprite>& object) {
  if (!copy || !object) return;
  carry(copy, object);
  if (auto* tool = find("tool")) tool->setX(-500);
  playEffects("click");
  if (auto* hand = find("bigHand")) hand->setVisible(false);
  // The original stays in the scene, hidden, while the copy stands in for it.
  object->setVisible(false);
}

bool LevelMachinery::tapRefused() const {
  return endGame || flying();
}

void LevelMachinery::setTweenValue(double homeX, double homeY) {
  // When no flight starts, the drop costs nothing and the face stays as it is.
  if (!flyBack({homeX, homeY})) return;
  // Level 1 pays its 3 frames on each wrong drop; level 4 pays 2, and nothing while isWaiting is
  // set.
  if (params_.costWhileWaiting || !isWaiting) loseBar(params_.wrongDropCost);
  playEffects("drop");
  // Restarts the wait, so the timed ladder does not climb again right after the jump below.
  waitingTime = 0;
  ladderJump();
}

void LevelMachinery::onMotionFinish() {
  if (!targetObject) return;
  // Level 1 also needs the copy still in hand; if it is gone, the object is not put back here and
  // the hook does not run.
  if (params_.level == 1 && !dragObject) return;
  restoreHome();
  removeDragObject();
  hooks_->afterFlyBack();
}

void LevelMachinery::removeDragObject() {
  // With nothing parked, neither the hook nor the hand follows.
  if (!park()) return;
  hooks_->afterPark();
  if (!endGame) attachHand();
}

// --- cursor ---

void LevelMachinery::attachHand() {
  if (showHand) {
    if (auto* hand = dynamic_cast<engine::Sprite*>(find("bigHand"))) {
      engine::Point at = pointerInLevel();
      // The hand may sit in another container, so the point goes through global coordinates. With
      // an unscaled holder at (100, 50) in the level, a pointer at (130, 90) becomes (30, 40).
      if (auto* holder = hand->parent(); holder && holder != level_)
        at = holder->globalToLocal(level_->localToGlobal(at));
      hand->setX(at.x);
      hand->setY(at.y);
      // The hand lies under the pointer and would otherwise catch the taps meant for the objects
      // beneath it.
      hand->setMouseEnabled(false);
      hand->setMouseChildren(false);
      hand->setVisible(true);
    }
  }
  hideMouse();
}

void LevelMachinery::showMouse() {
  engine::Runtime::current().pointer().setCursorVisible(true);
}

// --- common taps ---

void LevelMachinery::commonTap(const std::string& name) {
  if (name == "btnPause") {
    pauseTap();
  } else if (name == "btnNext") {
    nextTap();
  } else if (name == "button_FB") {
    common::links::openPage(common::links::LinkSettings::kFNPFacebook, "button_FB link", level_);
  } else if (name == "funNestPlays") {
    if (Pannik* doc = game()) doc->playMoreGames();
  }
}

void LevelMachinery::pauseTap() {
  if (auto* hand = find("bigHand")) hand->setVisible(false);
  if (dragObject || levelPop) return;
  if (auto* button = clip("btnPause")) button->gotoAndStop(2);
  // A second tap during a pause must not call pauseGame again.
  if (!Pannik::Paused) {
    if (Pannik* doc = game()) doc->pauseGame();
    Pannik::Paused = true;
  }
}

void LevelMachinery::nextTap() {
  engine::MovieClip* panel = clip("levelUp");
  // showLevelUp starts the panel playing from frame 2; taps count only when it is on frame 15.
  if (!panel || panel->currentFrame() != 15) return;
  gameOver(1);
  Pannik::isLevelUp = false;
}

void LevelMachinery::showTip(const std::string& name,
                             std::span<const std::pair<const char*, ToolTip>> table) {
  auto* tool = clip("tool");
  if (!tool) return;
  // The first matching row wins. A name without a row sends the tip to toolOffX, -700 in levels 2
  // and 4 and -500 in the others.
  for (const auto& [object, tip] : table) {
    if (name != object) continue;
    tool->gotoAndStop(tip.label);
    tool->setX(tip.x);
    tool->setY(tip.y);
    return;
  }
  tool->setX(params_.toolOffX);
}

void LevelMachinery::hideTip(double offX) {
  if (auto* tool = find("tool")) tool->setX(offX);
}

// --- the end ---

void LevelMachinery::showLevelUp() {
  // Cleared before the copy is removed below: at level 4 removeDragObject can reach attachHand,
  // which would bring the parked hand back.
  showHand = false;
  if (auto* hand = dynamic_cast<engine::Sprite*>(find("bigHand"))) {
    hand->stopDrag();
    hand->setX(kParkedX);
  }
  showMouse();
  if (params_.level == 4) {
    removeDragObject();
    hideTip(-500);
  } else {
    hideTip(-700);
  }
  if (params_.level == 1) endGame = true;
  const int bonus = common::levels::timeBonus(levelTime, params_.bonusFactor);
  bonusScore = bonus;
  if (auto* field = text("levelUp.scoreBox.levelScore")) field->setText(std::to_string(gameScore));
  if (auto* field = text("levelUp.scoreBox.happyScore")) field->setText(std::to_string(bonus));
  const double total = gameScore + bonus;
  // Level 1 stores only the total, the others also its two parts. A score of 120 with a bonus of
  // 50 gives a total of 170; had the clock run out, writeTotalWithoutBonus would store 120.
  switch (params_.level) {
    case 1:
      Pannik::totalScore1 = total;
      break;
    case 2:
      Pannik::levelScore2 = gameScore;
      Pannik::bonusScore2 = bonus;
      Pannik::totalScore2 = total;
      break;
    case 3:
      Pannik::levelScore3 = gameScore;
      Pannik::bonusScore3 = bonus;
      Pannik::totalScore3 = total;
      break;
    default:
      Pannik::levelScore4 = gameScore;
      Pannik::bonusScore4 = bonus;
      Pannik::totalScore4 = total;
      break;
  }
  // The rating depends on the time left, not on the score, and doubles as the smiley's frame
  // number.
  const int rating = calculateStar();
  if (auto* smiley = clip("levelUp.scoreBox.mySmiley")) smiley->gotoAndStop(rating);
  Pannik::star = rating;
  // Adds to a running count, so this method must run once per level won; a second run would count
  // the stars twice.
  Pannik::starCount += rating;
  stopAllEffects();
  stopAllEffects();
  if (auto* panel = clip("levelUp")) panel->gotoAndPlay(2);
  Pannik::isLevelUp = true;
}

int LevelMachinery::calculateStar() const {
  return common::levels::ratingFor(levelTime);
}

void LevelMachinery::writeTotalWithoutBonus() {
  switch (params_.level) {
    case 1:
      Pannik::totalScore1 = gameScore;
      break;
    case 2:
      Pannik::totalScore2 = gameScore;
      break;
    case 3:
      Pannik::totalScore3 = gameScore;
      break;
    default:
      Pannik::totalScore4 = gameScore;
      break;
  }
}

// Zero is a loss; any other value is passed on as 1. Only a loss writes a total here, because
// showLevelUp has already stored the one with the bonus. Without the document class just the mouse
// cursor is shown, and the level does not end.
void LevelMachinery::gameOver(int n) {
  showMouse();
  Pannik* doc = game();
  if (!doc) return;
  stopAllEffects();
  if (n == 0) {
    writeTotalWithoutBonus();
    if (params_.level == 1) endGame = true;
    doc->endLevel(0);
  } else {
    doc->endLevel(1);
  }
}

}  // namespace pannik::machinery
