/*
 * Runs a farm level from request to result, driven by the level's own tick and tap handlers. A
 * request starts in ask, which resets the speaker's counters; bubbleStep then opens the bubble,
 * and a drop ends in answered or, when wrong, in setTweenValue. Moods climb label ladders, either
 * when an impatience count comes due or on a wrong drop, and the sounds of the ladders go through
 * playEffects. The flags endGame, canPick and levelPop close the picking, cues and repeated
 * endings, so the order in which the end methods set them matters. A level finishes through
 * timeOut, or through gameEnd and then the next button, and both ways lead to gameOver.
 */
#include "games/haybell/levels/machinery/LevelMachinery.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/runtime/Runtime.h"
#include "games/common/levels/CueTable.h"
#include "games/common/levels/HintBubble.h"
#include "games/common/levels/SceneLookup.h"
#include "games/haybell/Haybell.h"

namespace haybell::machinery {

namespace {

using SC = SoundController_Haybell;
using common::levels::Rung;

void stopEffect(int id) {
  stopSound(id);
}
// Goes straight to the sound controller, so unlike a stop cue it still works once endGame is set.
void stopAllEffects() {
  if (auto& s = Haybell::soundController) s->stopAllSoundEffects();
}

// The cues of every farm level: true plays the effect, false stops it.
const common::levels::CueTable& cueTable() {
  // Built once, on the first cue. "watch" and "tense" have no stop cue here, which is why they are
  // stopped by sound id elsewhere.
  static const common::levels::CueTable table = {
      {"sob", {SC::SOUND_SOB, true}},
      {"stopSob", {SC::SOUND_SOB, false}},
      {"cry", {SC::SOUND_CRY, true}},
      {"stopCry", {SC::SOUND_CRY, false}},
      {"watch", {SC::SOUND_WATCH, true}},
      {"tense", {SC::SOUND_TENSED, true}},
      {"click", {SC::SOUND_CLICK, true}},
      {"drop", {SC::SOUND_DROP, true}},
      {"laugh", {SC::SOUND_LAUGH, true}},
      {"stopLaugh", {SC::SOUND_LAUGH, false}},
      {"clap", {SC::SOUND_CLAP, true}},
      {"stopClap", {SC::SOUND_CLAP, false}},
      {"talk", {SC::SOUND_TALK, true}},
      {"stopTalk", {SC::SOUND_TALK, false}},
      {"talkU", {SC::SOUND_TALKU, true}},
      {"stopTalkU", {SC::SOUND_TALKU, false}},
      {"hurray", {SC::SOUND_HURRAY, true}},
      {"eat", {SC::SOUND_EAT, true}},
      {"eat1", {SC::SOUND_EAT1, true}},
      {"milk", {SC::SOUND_DRINK, true}},
      {"drink", {SC::SOUND_DRINK, true}},
      {"dollMilk", {SC::SOUND_DOLLMILK, true}},
      {"waterPour", {SC::SOUND_WATERPOUR, true}},
      {"appear", {SC::SOUND_APPEAR, true}},
      {"ok", {SC::SOUND_OK, true}},
      {"crib", {SC::SOUND_CRIB, true}},
      {"tractorM", {SC::SOUND_TRACTORM, true}},
      {"swing", {SC::SOUND_SWING, true}},
      {"laughU", {SC::SOUND_LAUGHU, true}},
      {"stopLaughU", {SC::SOUND_LAUGHU, false}},
      {"thanx", {SC::SOUND_THANKU, true}},
      {"tractorS", {SC::SOUND_TRACTORS, true}},
      {"tapOn", {SC::SOUND_TAPW, true}},
      {"cow", {SC::SOUND_COW, true}},
      {"sheep", {SC::SOUND_SHEEP, true}},
      {"pig", {SC::SOUND_PIG, true}},
      {"hen", {SC::SOUND_HEN, true}},
      {"lick", {SC::SOUND_LICK, true}},
      {"babyDuck", {SC::SOUND_BABYDUCK, true}},
      {"mudRemove", {SC::SOUND_MUDR, true}},
      {"doorO", {SC::SOUND_DOORO, true}},
      {"spray", {SC::SOUND_SPRAY, true}},
      {"pourWater", {SC::SOUND_WATER, true}},
  };
  return table;
}

// The child's plain ladders: the timed step of a waiting request and the
// step of a wrong drop ("cry" stays on a wrong drop).
constexpr Rung kChildTimed[] = {{"normal", "watch", "watch"},
                                {"watch", "tense", "tense"},
                                {"tense", "sob", "sob"},
                                {"sob", "cry", "stopSob", "cry"},
                                {"cry", "sob", "stopCry", "sob"}};
// Without a rung from "cry" a wrong drop can't calm her. The timed ladder has one, so once at the
// top it swings between "sob" and "cry".
constexpr Rung kChildWrongDrop[] = {{"normal", "watch", "watch"},
                                    {"watch", "tense", "tense"},
                                    {"tense", "sob", "sob"},
                                    {"sob", "cry", "stopSob", "cry"}};
// The uncle's: tense and no sound, timed and wrong-drop alike.
constexpr Rung kUncle[] = {{"normal", "tense", "tenseU"},
                           {"normal_omlet", "tense_omlet", "tenseU"}};

// A ladder on labels with a suffix ("_dress"): the plain rungs with it.
bool climbSuffixed(engine::MovieClip& child, const Rung* rungs, std::size_t count,
                   const std::string& suffix, LevelMachinery& m) {
  const std::string label = child.currentLabel();
  // The label must be longer than the suffix, so the plain part is never empty.
  if (label.size() <= suffix.size() || !label.ends_with(suffix)) return false;
  // For example "tense_dress" with "_dress" gives "tense"; its rung leads to "sob", so the child
  // goes to "sob_dress" and the cue is "sob".
  const std::string plain = label.substr(0, label.size() - suffix.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (rungs[i].from != plain) continue;
    child.gotoAndStop(std::string(rungs[i].to) + suffix);
    // The order counts: from "sob" to "cry" the first cue stops the sobbing and the second starts
    // the crying. An empty cue is skipped.
    for (std::string_view c : {rungs[i].cue, rungs[i].cue2})
      if (!c.empty()) m.playEffects(std::string(c));
    return true;
  }
  // The suffix fitted but the plain label has no rung, as with a wrong drop on "cry_hat"; clip and
  // sounds stay as they were.
  return false;
}

}  // namespace

void stopSound(int id) {
  if (auto& s = Haybell::soundController) s->stopSound(id);
}

// hooks_ points into this very object, one reason why copying is deleted: a copy would go on using
// the hooks of its source. The bubble name is kept as a pointer, so its text must outlive the
// machinery; a string literal does.
LevelMachinery::LevelMachinery(engine::MovieClip& level, const LevelParams& params,
                               const char* childBubble)
    : LevelScene(level), params_(params), childBubble_(childBubble), hooks_(&ownHooks_) {}

// Only the address of the hooks is kept, so they must outlive the machinery. No hook is called
// here, which lets a level pass itself while it is still being constructed.
LevelMachinery::LevelMachinery(engine::MovieClip& level, const LevelParams& params,
                               const char* childBubble, LevelHooks& hooks)
    : LevelScene(level), params_(params), childBubble_(childBubble), hooks_(&hooks) {}

// --- scene lookup ---

engine::Sprite* LevelMachinery::sprite(const std::string& path) const {
  // Null both for a missing path and for an object that is no Sprite.
  return dynamic_cast<engine::Sprite*>(find(path));
}
// Gives shared ownership, the form attachDragObject takes, and asks the level for the name
// directly instead of going through find.
std::shared_ptr<engine::Sprite> LevelMachinery::shared(const std::string& name) const {
  return std::dynamic_pointer_cast<engine::Sprite>(level_->getChildByName(name));
}

// Null while the level has no parent or hangs elsewhere in the tree, so callers test the result.
Haybell* LevelMachinery::game() const {
  auto* container = level_->parent();
  return container ? dynamic_cast<Haybell*>(container->parent()) : nullptr;
}

void LevelMachinery::to(const std::string& name, const std::string& label) const {
  if (auto* c = clip(name)) c->gotoAndStop(label);
}
void LevelMachinery::to(const std::string& name, int frame) const {
  if (auto* c = clip(name)) c->gotoAndStop(frame);
}
void LevelMachinery::show(const std::string& name, bool shown) const {
  if (auto* o = find(name)) o->setVisible(shown);
}
void LevelMachinery::tappable(const std::string& name, bool taps) const {
  if (auto* o = dynamic_cast<engine::DisplayObjectContainer*>(find(name))) {
    o->setMouseEnabled(taps);
    // Off in both cases, so that a tap reports the named object itself and not one of its parts;
    // buttonTap goes by the target's name.
    o->setMouseChildren(false);
  }
}

bool LevelMachinery::shows(const std::string& name, const char* label) const {
  auto* c = clip(name);
  return c && c->currentLabel() == label;
}

bool LevelMachinery::visible(const std::string& name) const {
  auto* d = find(name);
  return d && d->visible();
}

std::string LevelMachinery::handLabel() const {
  auto* h = clip("hand");
  return h ? h->currentLabel() : std::string();
}

void LevelMachinery::placeBubble(const std::string& bubble, double sx, double sy, double x,
                                 double y) const {
  // The drawn size of a bubble.
  constexpr double kWidth = 130;
  constexpr double kHeight = 70;
  auto* b = find(bubble);
  if (!b) return;
  // NaN marks a value to keep because 0 and negative numbers are real scales and places.
  if (!std::isnan(sx)) b->setScaleX(sx);
  if (!std::isnan(sy)) b->setScaleY(sy);
  if (!std::isnan(x)) b->setX(x);
  if (!std::isnan(y)) b->setY(y);
  // Judged by the bubble's scale after the changes above, so the request is also put right when
  // the scale was kept.
  if (auto* inner = find(bubble + ".hint")) {
    inner->setScaleX(b->scaleX() < 0 ? -1 : 1);
    // Mirroring flips about the origin, so the content must also shift by the bubble's width. With
    // a bubble scale of -1, inner point 10 lands at 130 - 10 = 120 in the bubble and at -120
    // outside, while point 20 lands at -110: still left to right, within -130 to 0.
    inner->setX(b->scaleX() < 0 ? kWidth : 0);
    inner->setScaleY(b->scaleY() < 0 ? -1 : 1);
    inner->setY(b->scaleY() < 0 ? kHeight : 0);
  }
}

bool LevelMachinery::carrying(const char* copy) const {
  return dragObject && dragObject->name() == copy;
}

int LevelMachinery::copyFrame() const {
  auto* copy = dragObject ? dragObject->asMovieClip() : nullptr;
  return copy ? copy->currentFrame() : 1;
}

// --- construction and start ---

void LevelMachinery::construct() {
  // Needed before the first cue, since playEffects is silent while levelTime is 0 or less.
  levelTime = params_.clockLength;
  if (auto* field = common::levels::textAt(*level_, "txtTime"))
    field->setText(formatClock(levelTime));
}

void LevelMachinery::initTweens(std::function<void()> onFinish) {
  DragCopy::initTweens(std::move(onFinish));
}

// The label is read once, so a call climbs one step at most. Timed calls go "normal", "tense",
// "sob", "tense" and so on; wrong drops stop at "sob".
void LevelMachinery::swingRung(engine::MovieClip& child, bool timed) {
  const std::string label = child.currentLabel();
  if (label == "normal") {
    child.gotoAndStop("tense");
    playEffects("tense");
  } else if (label == "tense") {
    child.gotoAndStop("sob");
    playEffects("sob");
  } else if (label == "sob" && timed) {
    child.gotoAndStop("tense");
    playEffects("stopSob");
    playEffects("tense");
  }
}

// --- tick steps ---

void LevelMachinery::writeScore() {
  if (auto* field = common::levels::textAt(*level_, "scoreText"))
    field->setText(std::to_string(gameScore));
}

bool LevelMachinery::pausedStep() {
  if (!Haybell::Paused) return false;
  // Moved away, not hidden; attachHand sets both coordinates again when the ticks go on.
  if (auto* hand = find("bigHand")) hand->setX(-500);
  return true;
}

void LevelMachinery::pauseButtonUp() {
  to("btnPause", 1);
}

void LevelMachinery::attachHand() {
  if (showHand) {
    if (auto* hand = sprite("bigHand")) {
      const engine::Point at = pointerInLevel();
      hand->setX(at.x);
      hand->setY(at.y);
      // The hand lies right under the pointer, so if it took mouse events it would catch the taps
      // meant for the objects below it.
      hand->setMouseEnabled(false);
      hand->setMouseChildren(false);
      hand->setVisible(true);
      if (auto* holder = hand->parent())
        if (auto* box = holder->asContainer()) box->setChildIndex(hand, box->numChildren() - 1);
    }
  }
  // Done even when showHand is false: while a copy is carried, the copy stands in for both the big
  // hand and the system cursor.
  engine::Runtime::current().pointer().setCursorVisible(false);
}

// Labels are searched for the mood word, not compared, so "cry_dress" keeps the crying going just
// as "cry" does.
void LevelMachinery::stopToviLoopSounds() {
  engine::MovieClip* child = hooks_->currentChild();
  if (!child) return;
  const std::string label = child->currentLabel();
  if (label.find("cry") == std::string::npos) playEffects("stopCry");
  if (label.find("sob") == std::string::npos) playEffects("stopSob");
  if (label.find("watch") == std::string::npos) stopEffect(SC::SOUND_WATCH);
  if (label.find("tense") == std::string::npos) stopEffect(SC::SOUND_TENSED);
}

void LevelMachinery::firstRequestStep(const std::function<void()>& chooseFirst) {
  // The delay is tested first, so it runs its course even when chooseFirst is empty.
  if (common::levels::delayDone(canShow, orderWait, params_.firstRequestDelay) && chooseFirst)
    chooseFirst();
}

void LevelMachinery::carriedCopyStep() {
  if (!dragObject) return;
  if (auto* hand = find("bigHand")) hand->setVisible(false);
  // Keeps attachHand from showing the hand again on later ticks; removeDragObject turns it back
  // on.
  showHand = false;
}

void LevelMachinery::BabyReaction() {
  // Leaving before the count means that responseTimeH stands still while she is carried and goes
  // on from there afterwards.
  if (hooks_->carryingChild()) return;
  if (!common::levels::impatienceDue(responseTimeH, params_.impatienceStep)) return;
  // The step came due: responseTimeH restarted and has already counted this
  // tick, as the plain ladder's clock does.
  climbChild(true);
}

void LevelMachinery::UncleReaction() {
  if (hooks_->carryingUncle()) return;
  if (!common::levels::impatienceDue(responseTimeU, params_.impatienceStep)) return;
  climbUncle();
}

// Tries the level's own rung, then the glance of a waiting child, then the plain ladder and last
// the suffixed labels; the first that applies ends the step. While she waits, timed steps from
// "normal" therefore alternate between "watch" and "normal".
void LevelMachinery::climbChild(bool timed) {
  engine::MovieClip* child = hooks_->currentChild();
  if (!child) return;
  if (hooks_->childLadderRung(*child, timed)) return;
  // With nothing asked of her, a glance ends in looking back.
  if (timed && isWaitingH && child->currentLabel() == "watch") {
    child->gotoAndStop("normal");
    stopSound(SC::SOUND_WATCH);
    return;
  }
  // Through playEffects, so that the level's own cues and the silence after the end hold for
  // ladder sounds too.
  const auto cue = [this](const std::string& c) { playEffects(c); };
  if (common::levels::climb(
          child,
          timed ? common::levels::Ladder(kChildTimed) : common::levels::Ladder(kChildWrongDrop),
          cue))
    return;
  const Rung* rungs = timed ? kChildTimed : kChildWrongDrop;
  const std::size_t count = timed ? std::size(kChildTimed) : std::size(kChildWrongDrop);
  // No two of these suffixes can end the same label, so at most one fits. A timed step on
  // "sob_hat" leads to "cry_hat".
  for (const char* suffix : {"_dress_shoe", "_dress", "_hat"})
    if (climbSuffixed(*child, rungs, count, suffix, *this)) return;
}

void LevelMachinery::climbUncle() {
  engine::MovieClip* uncle = hooks_->currentUncle();
  common::levels::climb(uncle, kUncle, [this](const std::string& c) { playEffects(c); });
}

bool LevelMachinery::clockTick() {
  const Tick tick = LevelClock::tick(params_.ticksPerSecond);
  if (tick == Tick::Stopped || tick == Tick::Counted) return false;
  // Also reached on the tick that runs out, so the field shows the final time before the level
  // reacts.
  if (auto* field = common::levels::textAt(*level_, "txtTime"))
    field->setText(formatClock(levelTime));
  return tick == Tick::RanOut;
}

void LevelMachinery::barWindowStep() {
  barTick(params_.bar, clip("gameBar"));
}

void LevelMachinery::bubbleStep() {
  const auto open = [this](bool& showBubble, int& count, engine::MovieClip* bubble) {
    // Frame 1 is the closed bubble. The count advances only while it is closed, so a request made
    // under an open bubble has its delay after the closing.
    if (!showBubble || nextAction.empty() || !bubble || bubble->currentFrame() != 1) return;
    // Equality works because ask restarts the count at 0: with a bubbleDelay of 10 the bubble
    // opens on the tenth counted tick. The delay must be at least 1, as the count is already 1
    // when first compared.
    if (++count != params_.bubbleDelay) return;
    common::levels::showHintKey(bubble, nextAction);
    bubble->gotoAndPlay(2);
    // One opening for each ask; the flag stays down until the next request.
    showBubble = false;
    count = 0;
  };
  open(showBubbleH, bubbleCntH, childBubble());
  open(showBubbleU, bubbleCntU, uncleBubble());
}

// --- requests ---

void LevelMachinery::ask(Asker who, const std::string& key) {
  // Child and uncle share this one key, so a request of either replaces the other's.
  nextAction = key;
  // Until armed is called, a wrong drop costs nothing and moves no ladder.
  changeExp = false;
  if (who == Asker::Child) {
    isWaitingH = false;
    responseTimeH = 0;
    showBubbleH = true;
    bubbleCntH = 0;
  } else {
    isWaitingU = false;
    responseTimeU = 0;
    showBubbleU = true;
    bubbleCntU = 0;
  }
}

void LevelMachinery::waits(Asker who) {
  if (who == Asker::Child) {
    isWaitingH = true;
    responseTimeH = 0;
  } else {
    isWaitingU = true;
    responseTimeU = 0;
  }
}

void LevelMachinery::bothWait() {
  waits(Asker::Child);
  waits(Asker::Uncle);
}

bool LevelMachinery::bubbleAt(Asker who, const char* label) const {
  return common::levels::bubbleShows(bubbleOf(who), label);
}

bool LevelMachinery::canAct(Asker who) const {
  return bubbleAt(who, common::levels::kCanAct);
}

bool LevelMachinery::bubbleOpenOn(Asker who, const std::string& key) const {
  engine::MovieClip* bubble = bubbleOf(who);
  // nextAction changes at once in ask while the bubble still waits for its delay, so the key alone
  // doesn't prove that it can be seen.
  if (!bubble || bubble->currentFrame() == 1 || nextAction != key) return false;
  auto* inner = common::levels::clipAt(*bubble, "hint");
  return inner && inner->currentLabel() == key;
}

void LevelMachinery::closeBubble(Asker who) {
  common::levels::closeBubble(bubbleOf(who));
}

void LevelMachinery::answered(Asker who) {
  // Waiting comes first: from here on a wrong drop no longer charges this speaker.
  waits(who);
  closeBubble(who);
  to("hand", 1);
  removeDragObject();
  updateScoreBar(kPoints);
}

void LevelMachinery::stopMoodSounds() {
  playEffects("stopCry");
  playEffects("stopSob");
  stopEffect(SC::SOUND_WATCH);
  stopEffect(SC::SOUND_TENSED);
}

// --- cues ---

void LevelMachinery::playEffects(const std::string& mySound) {
  // Stop cues are held back here as well, so sounds that must end after this point are stopped
  // through the controller.
  if (endGame || levelTime <= 0) return;
  // A cue the level handles itself never reaches the common table.
  if (hooks_->ownCue(mySound)) return;
  common::levels::runCue(cueTable(), mySound, Haybell::soundController.get());
}

// --- pick and drop ---

bool LevelMachinery::tapRefused() const {
  return endGame || busy || flying();
}

bool LevelMachinery::attachDragObject(const std::shared_ptr<engine::Sprite>& copy,
                                      const std::shared_ptr<engine::Sprite>& home, bool hideHome) {
  // Refused before anything is changed, so a failed pick leaves the home visible and makes no
  // sound.
  if (dragObject || endGame || !canPick || !copy) return false;
  if (home && hideHome) home->setVisible(false);
  playEffects("click");
  if (auto* hand = find("bigHand")) hand->setVisible(false);
  carry(copy, home);
  // To the last index, so that the copy is drawn over the rest of the level.
  level_->setChildIndex(copy.get(), level_->numChildren() - 1);
  engine::Runtime::current().pointer().setCursorVisible(false);
  return true;
}

void LevelMachinery::setTweenValue(engine::Point homeAt) {
  // Without a flight there is neither a sound nor a cost.
  if (!flyBack(homeAt)) return;
  playEffects("drop");
  if (!isWaitingH && changeExp) {
    // Restarted so that a timed rung doesn't follow right on the one climbed here.
    responseTimeH = 0;
    common::levels::moveBar(clip("gameBar"), -params_.wrongDropCost);
    climbChild(false);
  }
  // Not an alternative to the child's part: with both requests live and armed, a wrongDropCost of
  // 5 takes 10 from the bar. changeExp stays set, so the next wrong drop costs again.
  if (!isWaitingU && changeExp) {
    responseTimeU = 0;
    common::levels::moveBar(clip("gameBar"), -params_.wrongDropCost);
    climbUncle();
  }
}

void LevelMachinery::removeDragObject() {
  const bool parked = park(params_.parkedX);
  if (parked && params_.parkForgetsHome) targetObject.reset();
  if (parked && !endGame) {
    showHand = true;
    // Called at once so that the hand is back at the pointer without waiting for the next tick.
    attachHand();
  }
}

engine::Point LevelMachinery::homeOf(const engine::Sprite& home) const {
  engine::Point at{home.x(), home.y()};
  // A nested home has its place in its holder's coordinates, so it is converted by way of the
  // stage; a direct child of the level needs no conversion.
  if (const auto* holder = home.parent(); holder && holder != level_)
    at = level_->globalToLocal(holder->localToGlobal(at));
  return at;
}

engine::Point LevelMachinery::pointerInLevel() const {
  return common::levels::pointerIn(*level_);
}

bool LevelMachinery::pointerOver(const std::string& name) const {
  engine::DisplayObject* target = find(name);
  if (!target || !target->visible()) return false;
  // The hit test takes stage coordinates, hence not pointerInLevel.
  const engine::Point p = common::levels::pointerOnStage();
  return target->hitTestPoint(p.x, p.y);
}

// --- buttons ---

bool LevelMachinery::buttonTap(const engine::MouseEvent& e) {
  auto* target = dynamic_cast<engine::DisplayObject*>(e.target());
  // A target that is no display object leaves the name empty, which matches neither button.
  str = target ? target->name() : std::string();
  if (pauseTap(str) && !dragObject) return true;
  return nextTap(str);
}

bool LevelMachinery::pauseTap(const std::string& name) {
  if (name != "btnPause") return false;
  if (auto* hand = find("bigHand")) {
    hand->setVisible(false);
    hand->setX(-500);
  }
  showHand = false;
  if (dragObject || levelPop || Haybell::Paused) return true;
  if (params_.level != 3) to("btnPause", 2);
  if (Haybell* doc = game()) doc->pauseGame();
  Haybell::Paused = true;
  // Lets attachHand undo the hiding and the move above once the game goes on.
  showHand = true;
  return true;
}

bool LevelMachinery::nextTap(const std::string& name) {
  if (name != "btnNext") return false;
  engine::MovieClip* panel = clip("levelUp");
  // A tap before the panel has reached its shown frame is used up without effect.
  if (!panel || panel->currentFrame() != kPanelShown) return true;
  // Keeps further taps from ending the level a second time.
  level_->setMouseEnabled(false);
  Haybell::isLevelUp = false;
  gameOver(1);
  return true;
}

// --- the end ---

void LevelMachinery::timeOut() {
  // Parking a copy may bring the big hand back, so this comes before the hand is moved away.
  removeDragObject();
  canPick = false;
  if (auto* hand = sprite("bigHand")) {
    hand->stopDrag();
    hand->setX(params_.parkedX);
  }
  gameOver(0);
}

void LevelMachinery::gameEnd() {
  if (levelPop) return;
  // Has to come before endGame is set, because playEffects ignores cues afterwards.
  playEffects("stopLaugh");
  showHand = false;
  if (auto* hand = find("bigHand")) hand->setVisible(false);
  removeDragObject();
  canPick = false;
  // After removeDragObject, which can hide the system cursor again through attachHand.
  engine::Runtime::current().pointer().setCursorVisible(true);
  levelPop = true;
  common::levels::fillBar(clip("gameBar"));
  showLevelUp();
  endGame = true;
  isHappy = false;
  happyCnt = 0;
}

void LevelMachinery::showLevelUp() {
  // Cleared again since removeDragObject, called earlier in gameEnd, turns it on when it parks a
  // copy.
  showHand = false;
  if (auto* hand = sprite("bigHand")) {
    hand->stopDrag();
    hand->setX(params_.parkedX);
  }
  engine::Runtime::current().pointer().setCursorVisible(true);
  endGame = true;
  bonusScore = common::levels::timeBonus(levelTime, params_.bonusFactor);
  if (auto* f = common::levels::textAt(*level_, "levelUp.scoreBox.levelScore"))
    f->setText(std::to_string(gameScore));
  if (auto* f = common::levels::textAt(*level_, "levelUp.scoreBox.bonusScore"))
    f->setText(std::to_string(bonusScore));
  writeTotal(gameScore + bonusScore);
  calculateStar();
  Haybell::isLevelUp = true;
  stopAllEffects();
  // Last, so that the panel opens with the final scores and smiley already set.
  if (auto* panel = clip("levelUp")) panel->gotoAndPlay(2);
}

int LevelMachinery::calculateStar() {
  const int rating = common::levels::ratingFor(levelTime);
  if (auto* smiley = clip("levelUp.scoreBox.mySmiley")) smiley->gotoAndStop(rating);
  // One rating per level, however often its end is reached.
  if (!rated_) {
    Haybell::star = rating;
    Haybell::starCount += rating;
    rated_ = true;
  }
  stopAllEffects();
  return rating;
}

void LevelMachinery::writeTotal(double total) {
  // The total is replaced, not added to. Level 2 writes index 1, totalScore2; a level outside 1 to
  // 3 is clamped to the nearest slot.
  double* const totals[] = {&Haybell::totalScore1, &Haybell::totalScore2, &Haybell::totalScore3};
  *totals[std::clamp(params_.level, 1, 3) - 1] = total;
}

void LevelMachinery::gameOver(int n) {
  engine::Runtime::current().pointer().setCursorVisible(true);
  Haybell* doc = game();
  // Without the document class only the cursor comes back; no score is stored and no level ended.
  if (!doc) return;
  stopAllEffects();
  if (n == 0) {
    // A lost level keeps its score without a time bonus. A won one had its total written in
    // showLevelUp, so the other branch stores nothing.
    writeTotal(gameScore);
    endGame = true;
    doc->endLevel(0);
  } else {
    doc->endLevel(1);
  }
}

}  // namespace haybell::machinery
