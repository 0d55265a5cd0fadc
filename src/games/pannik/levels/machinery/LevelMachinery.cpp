#include "games/pannik/levels/machinery/LevelMachinery.h"

#include <algorithm>
#include <map>

#include "engine/anim/Easing.h"
#include "engine/anim/TweenEvent.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/runtime/Runtime.h"
#include "games/common/links/LinkSettings.h"
#include "games/common/links/OpenPage.h"
#include "games/pannik/Pannik.h"

namespace pannik::machinery {

namespace {

using SC = SoundController_Pannik;

constexpr int kBarFull = 100;
constexpr double kParkedX = -300;
constexpr double kFlyBackSeconds = 0.4;

SoundController_Pannik* sounds() {
  return Pannik::soundController.get();
}

void play(int id) {
  if (auto* s = sounds()) s->playSound(id);
}
void stopEffect(int id) {
  if (auto* s = sounds()) s->stopSound(id);
}
void stopAllEffects() {
  if (auto* s = sounds()) s->stopAllSoundEffects();
}

// The cues every level understands: true plays the effect, false stops it.
const std::map<std::string, std::pair<int, bool>>& cueTable() {
  static const std::map<std::string, std::pair<int, bool>> table = {
      {"click", {SC::SOUND_CLICK, true}}, {"drop", {SC::SOUND_DROP, true}},
      {"watch", {SC::SOUND_WATCH, true}}, {"tense", {SC::SOUND_TENSED, true}},
      {"sob", {SC::SOUND_SOB, true}},     {"stopSob", {SC::SOUND_SOB, false}},
      {"cry", {SC::SOUND_CRY, true}},     {"stopCry", {SC::SOUND_CRY, false}},
      {"laugh", {SC::SOUND_LAUGH, true}}, {"stopLaugh", {SC::SOUND_LAUGH, false}},
  };
  return table;
}

std::string twoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

LevelMachinery::LevelMachinery(engine::MovieClip& level, const LevelParams& params, Hooks hooks)
    : level_(&level), params_(params), hooks_(std::move(hooks)) {}

LevelMachinery::~LevelMachinery() {
  if (t1) {
    if (finishListener_ != 0)
      t1->removeEventListener(engine::TweenEvent::MOTION_FINISH, finishListener_);
    t1->stop();
  }
  if (t2) t2->stop();
}

// --- scene lookup ---

engine::DisplayObject* LevelMachinery::find(const std::string& path) const {
  engine::DisplayObject* at = level_;
  std::size_t start = 0;
  while (at && start <= path.size()) {
    const std::size_t dot = path.find('.', start);
    const std::string part = path.substr(start, dot == std::string::npos ? dot : dot - start);
    auto* holder = at->asContainer();
    at = holder ? holder->getChildByName(part).get() : nullptr;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return at;
}

engine::MovieClip* LevelMachinery::clip(const std::string& path) const {
  engine::DisplayObject* found = find(path);
  return found ? found->asMovieClip() : nullptr;
}

engine::TextField* LevelMachinery::text(const std::string& path) const {
  return dynamic_cast<engine::TextField*>(find(path));
}

engine::MovieClip* LevelMachinery::face() const {
  return hooks_.face ? hooks_.face() : nullptr;
}

Pannik* LevelMachinery::game() const {
  auto* container = level_->parent();
  return container ? dynamic_cast<Pannik*>(container->parent()) : nullptr;
}

engine::Point LevelMachinery::pointerInLevel() const {
  auto& pointer = engine::Runtime::current().pointer();
  return level_->globalToLocal({pointer.stageX(), pointer.stageY()});
}

// --- construction and start ---

void LevelMachinery::construct() {
  levelTime = params_.clockLength;
  getGameTime(levelTime);
}

void LevelMachinery::initTweens() {
  placeholder_ = engine::make<engine::Sprite>();
  const std::weak_ptr<engine::Object> target = placeholder_;
  t1 = engine::make<engine::Tween>(target, "x", engine::easing::Regular::easeOut, 0, 0,
                                   kFlyBackSeconds);
  t2 = engine::make<engine::Tween>(target, "y", engine::easing::Regular::easeOut, 0, 0,
                                   kFlyBackSeconds);
  finishListener_ = t1->addEventListener(engine::TweenEvent::MOTION_FINISH,
                                         [this](engine::Event& e) { flyBackFinished(e); });
}

void LevelMachinery::flyBackFinished(engine::Event&) {
  onMotionFinish();
}

// --- tick steps ---

void LevelMachinery::writeScore() {
  if (auto* field = text("scoreText")) field->setText(std::to_string(gameScore));
}

bool LevelMachinery::pausedStep() {
  if (Pannik::Paused) return true;
  if (auto* button = clip("btnPause")) button->gotoAndStop(1);
  return false;
}

void LevelMachinery::loopStops() {
  engine::MovieClip* f = face();
  const std::string label = f ? f->currentLabel() : std::string();
  if (label != "crying" && !(hooks_.keepsCry && hooks_.keepsCry(label))) stopEffect(SC::SOUND_CRY);
  if (label != "sobbing" && !(hooks_.keepsSob && hooks_.keepsSob(label))) stopEffect(SC::SOUND_SOB);
}

void LevelMachinery::firstRequestStep(const std::function<void()>& chooseFirst) {
  if (!canShow) return;
  ++orderWait;
  if (orderWait != params_.firstRequestDelay) return;
  if (chooseFirst) chooseFirst();
  orderWait = 0;
  canShow = false;
}

void LevelMachinery::carriedCopyStep() {
  auto* panel = dynamic_cast<engine::DisplayObjectContainer*>(find("soundPannel"));
  if (dragObject) {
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
  if (levelTime <= 0) return;
  if (tempTime < params_.ticksPerSecond - 1) {
    ++tempTime;
    return;
  }
  tempTime = 0;
  --levelTime;
  if (levelTime == 0 && !endGame) timeOut();
  getGameTime(levelTime);
}

void LevelMachinery::timeOut() {
  if (dragObject) {
    if (hooks_.onTimeOut) hooks_.onTimeOut();
    removeDragObject();
  }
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
  if (barFilling) countDown1();
  if (!babyHappy) return;
  if (happyCount % params_.barStep == 0) {
    happyCount = 1;
    if (auto* bar = clip("gameBar")) bar->gotoAndStop(std::min(bar->currentFrame() + 1, kBarFull));
  } else {
    ++happyCount;
  }
}

void LevelMachinery::bubbleStep(bool sendHint) {
  engine::MovieClip* bubble = clip("bubble");
  if (!showBubble || nextAction.empty() || !bubble || bubble->currentFrame() != 1) return;
  ++bubbleCnt;
  if (bubbleCnt != params_.bubbleDelay) return;
  if (sendHint) {
    if (auto* hint = clip("bubble.hint")) hint->gotoAndStop(nextAction);
  }
  bubble->gotoAndPlay(2);
  showBubble = false;
  bubbleCnt = 0;
}

void LevelMachinery::BabyReaction() {
  if (hooks_.ladderAllowed && !hooks_.ladderAllowed()) return;
  if (waitingTime >= params_.impatienceStep) {
    if (engine::MovieClip* f = face()) {
      const std::string label = f->currentLabel();
      const bool firstStops = params_.level == 1;
      if (label == "normal") {
        f->gotoAndStop("watch");
        playEffects("watch");
      } else if (label == "watch") {
        f->gotoAndStop("tense");
        playEffects("tense");
      } else if (label == "tense") {
        f->gotoAndStop("sobbing");
        playEffects("sob");
      } else if (label == "sobbing") {
        if (firstStops) playEffects("stopSob");
        f->gotoAndStop("crying");
        playEffects("cry");
      } else if (label == "crying") {
        if (firstStops) playEffects("stopCry");
        f->gotoAndStop("sobbing");
        playEffects("sob");
      }
    }
    waitingTime = 0;
  }
  ++waitingTime;
}

// --- score and bar ---

void LevelMachinery::updateScoreBar() {
  gameScore += 100;
  babyHappy = true;
  barFilling = true;
}

void LevelMachinery::countDown1() {
  ++timeCounter1;
  if (timeCounter1 != params_.barWindow) return;
  timeCounter1 = 0;
  barFilling = false;
  babyHappy = false;
}

void LevelMachinery::loseBar(int frames) {
  if (auto* bar = clip("gameBar")) bar->gotoAndStop(std::max(1, bar->currentFrame() - frames));
}

void LevelMachinery::fillBar() {
  if (auto* bar = clip("gameBar")) bar->gotoAndStop(kBarFull);
}

void LevelMachinery::getGameTime(int lTime) {
  if (auto* field = text("txtTime")) field->setText(formatClock(lTime));
}

std::string LevelMachinery::formatClock(int seconds) {
  seconds = std::max(seconds, 0);
  return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

// --- requests and the bubble ---

void LevelMachinery::request(const std::string& key) {
  nextAction = key;
  showBubble = true;
}

bool LevelMachinery::canAct() const {
  engine::MovieClip* bubble = clip("bubble");
  return bubble && bubble->currentLabel() == "canAct";
}

void LevelMachinery::closeBubble() {
  if (auto* bubble = clip("bubble")) bubble->gotoAndStop(1);
}

// --- face and cues ---

void LevelMachinery::faceTo(const std::string& label) {
  if (engine::MovieClip* f = face()) f->gotoAndStop(label);
}

void LevelMachinery::ladderJump() {
  if (isWaiting) return;
  engine::MovieClip* f = face();
  if (!f) return;
  const std::string label = f->currentLabel();
  if (label == "normal" || label == "watch") {
    f->gotoAndStop("tense");
    playEffects("tense");
  } else if (label == "tense") {
    f->gotoAndStop("sobbing");
    playEffects("sob");
  } else if (label == "sobbing") {
    f->gotoAndStop("crying");
    playEffects("cry");
  }
}

void LevelMachinery::playEffects(const std::string& mySound) {
  if (endGame || levelTime <= 0) return;
  if (hooks_.ownCue && hooks_.ownCue(mySound)) return;
  const auto& table = cueTable();
  auto it = table.find(mySound);
  if (it == table.end()) return;
  if (it->second.second)
    play(it->second.first);
  else
    stopEffect(it->second.first);
}

// --- picking up and dropping ---

void LevelMachinery::attachDragObject(const std::shared_ptr<engine::Sprite>& copy,
                                      const std::shared_ptr<engine::Sprite>& object) {
  if (!copy || !object) return;
  targetObject = object;
  dragObject = copy;
  if (auto* tool = find("tool")) tool->setX(-500);
  playEffects("click");
  if (auto* hand = find("bigHand")) hand->setVisible(false);
  copy->setVisible(true);
  copy->startDrag(true);
  copy->setMouseEnabled(false);
  copy->setMouseChildren(false);
  object->setVisible(false);
}

bool LevelMachinery::tapRefused() const {
  return endGame || (t1 && t1->isPlaying());
}

void LevelMachinery::setTweenValue(double homeX, double homeY) {
  const std::shared_ptr<engine::Sprite> copy = dragObject;
  if (!copy) return;
  copy->stopDrag();
  engine::Point from = pointerInLevel();
  if (auto* holder = copy->parent(); holder && holder != level_)
    from = holder->globalToLocal(level_->localToGlobal(from));
  if (t1 && t2) {
    t1->setTarget(copy);
    t2->setTarget(copy);
    t1->setBegin(from.x);
    t1->setFinish(homeX);
    t2->setBegin(from.y);
    t2->setFinish(homeY);
  }
  if (params_.costWhileWaiting || !isWaiting) loseBar(params_.wrongDropCost);
  if (t1 && t2) {
    t1->start();
    t2->start();
  }
  playEffects("drop");
  waitingTime = 0;
  ladderJump();
}

void LevelMachinery::onMotionFinish() {
  if (!targetObject) return;
  if (params_.level == 1 && !dragObject) return;
  targetObject->setVisible(true);
  targetObject->setMouseEnabled(true);
  targetObject->setMouseChildren(false);
  targetObject.reset();
  removeDragObject();
  if (hooks_.afterFlyBack) hooks_.afterFlyBack();
}

void LevelMachinery::removeDragObject() {
  if (!dragObject) return;
  dragObject->stopDrag();
  dragObject->setX(kParkedX);
  dragObject.reset();
  if (hooks_.afterPark) hooks_.afterPark();
  if (!endGame) attachHand();
}

// --- cursor ---

void LevelMachinery::attachHand() {
  if (showHand) {
    if (auto* hand = dynamic_cast<engine::Sprite*>(find("bigHand"))) {
      engine::Point at = pointerInLevel();
      if (auto* holder = hand->parent(); holder && holder != level_)
        at = holder->globalToLocal(level_->localToGlobal(at));
      hand->setX(at.x);
      hand->setY(at.y);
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
  if (!Pannik::Paused) {
    if (Pannik* doc = game()) doc->pauseGame();
    Pannik::Paused = true;
  }
}

void LevelMachinery::nextTap() {
  engine::MovieClip* panel = clip("levelUp");
  if (!panel || panel->currentFrame() != 15) return;
  gameOver(1);
  Pannik::isLevelUp = false;
}

void LevelMachinery::showTip(const std::string& name,
                             std::span<const std::pair<const char*, ToolTip>> table) {
  auto* tool = clip("tool");
  if (!tool) return;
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
  const int bonus = levelTime > 0 ? levelTime * params_.bonusFactor : 0;
  bonusScore = bonus;
  if (auto* field = text("levelUp.scoreBox.levelScore")) field->setText(std::to_string(gameScore));
  if (auto* field = text("levelUp.scoreBox.happyScore")) field->setText(std::to_string(bonus));
  const double total = gameScore + bonus;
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
  const int rating = calculateStar();
  if (auto* smiley = clip("levelUp.scoreBox.mySmiley")) smiley->gotoAndStop(rating);
  Pannik::star = rating;
  Pannik::starCount += rating;
  stopAllEffects();
  stopAllEffects();
  if (auto* panel = clip("levelUp")) panel->gotoAndPlay(2);
  Pannik::isLevelUp = true;
}

int LevelMachinery::calculateStar() const {
  if (levelTime > 30) return 1;
  if (levelTime >= 16) return 2;
  return 3;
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
