#include "games/pannik/levels/Step3_Pannik.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/anim/Easing.h"
#include "engine/anim/TweenEvent.h"
#include "engine/display/TextField.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/NavigateToURL.h"
#include "games/pannik/Pannik.h"

namespace pannik {

namespace {

using SC = SoundController_Pannik;

// The maker's social page, opened by the level's "button_FB".
constexpr const char* kSocialPage = "https://social.tovi-games.example/pannik";

// The table items, each with its ghost place "R" + name.
constexpr std::array<const char*, 4> kTableItems = {"bottle", "wipeBox", "puree1", "puree2"};

// Everything that can be picked up; its copy is "D" + name.
constexpr std::array<const char*, 10> kPickable = {
    "teddy", "lolly", "bib", "bottle", "puree1", "puree2", "spoon1", "spoon2", "pan", "wipeBox"};

struct Tip {
  const char* name;
  const char* label;
  double x;
  double y;
};
// The bowls' tips are crossed: the first bowl says "puree2" and the second "puree1".
constexpr std::array<Tip, 6> kTips = {{{"puree1", "puree2", 260, 136},
                                       {"puree2", "puree1", 321, 137},
                                       {"wipeBox", "tissue", 126, 140},
                                       {"spoon1", "spoon", 86, 192},
                                       {"spoon2", "spoon", 545, 164},
                                       {"bottle", "bottle", 197, 137}}};

void collect(engine::DisplayObjectContainer& holder,
             std::map<std::string, std::shared_ptr<engine::DisplayObject>>& into) {
  for (const auto& child : holder.children())
    if (child && !child->name().empty()) into.emplace(child->name(), child);
}

}  // namespace

Step3_Pannik::Step3_Pannik() {
  collect(*this, scene_);
  getGameTime(levelTime);
  if (auto* steps = mc("steps")) steps->gotoAndStop(5);
  setText("scoreText", "0");
  for (const char* item : kTableItems)
    if (auto* place = part(std::string("R") + item)) place->setVisible(false);
}

void Step3_Pannik::init() {
  Step_Pannik::init();
  tweenPlaceholder_ = engine::make<engine::Sprite>();
  std::weak_ptr<engine::Object> placeholder = tweenPlaceholder_;
  t1 = engine::make<engine::Tween>(placeholder, "x", engine::easing::Regular::easeOut, 0, 0, 0.4);
  t2 = engine::make<engine::Tween>(placeholder, "y", engine::easing::Regular::easeOut, 0, 0, 0.4);
  t1->addEventListener(engine::TweenEvent::MOTION_FINISH, this, &Step3_Pannik::onMotionFinish,
                       false, 0, true);
  itemArray = {"fr_puree1", "fr_puree2", "fr_wipeBox", "fr_bottle"};
  refreshArray = {"fr_lolly", "fr_teddy"};
  canShow = true;
}

// --- scene access ---

engine::DisplayObject* Step3_Pannik::part(const std::string& name) const {
  auto it = scene_.find(name);
  return it == scene_.end() ? nullptr : it->second.get();
}

engine::MovieClip* Step3_Pannik::mc(const std::string& name) const {
  engine::DisplayObject* o = part(name);
  return o ? o->asMovieClip() : nullptr;
}

void Step3_Pannik::setText(const std::string& field, const std::string& text) const {
  if (auto* t = dynamic_cast<engine::TextField*>(part(field))) t->setText(text);
}

Pannik* Step3_Pannik::game() const {
  return parent() ? dynamic_cast<Pannik*>(parent()->parent()) : nullptr;
}

engine::Point Step3_Pannik::pointerHere() const {
  auto& pointer = engine::Runtime::current().pointer();
  return globalToLocal({pointer.stageX(), pointer.stageY()});
}

// --- per tick ---

void Step3_Pannik::onEnter(engine::Event&) {
  setText("scoreText", std::to_string(gameScore));
  if (endGame || levelPop) return;
  auto* baby = mc("baby");
  const std::string face = baby ? baby->currentLabel() : "";
  if (face != "crying") playEffects("stopCry");
  if (face != "sobbing") playEffects("stopSob");
  attachHand();
  if (canShow) {
    ++orderWait;
    if (orderWait == kFirstRequestDelay) {
      decideFirstAction();
      orderWait = 0;
      canShow = false;
    }
  }
  if (auto* panel = dynamic_cast<engine::DisplayObjectContainer*>(part("soundPannel")))
    panel->setMouseChildren(!dragObject);
  if (dragObject)
    if (auto* hand = part("bigHand")) hand->setVisible(false);
  if (Pannik::Paused) return;
  if (auto* pause = mc("btnPause")) pause->gotoAndStop(1);

  if (levelTime > 0) {
    if (tempTime < kTicksPerSecond - 1) {
      ++tempTime;
    } else {
      tempTime = 0;
      --levelTime;
      if (levelTime == 0 && !endGame) {
        removeDragObject();
        if (auto* hand = dynamic_cast<engine::Sprite*>(part("bigHand"))) {
          hand->stopDrag();
          hand->setX(-300);
        }
        showMouse();
        getGameTime(levelTime);
        gameOver(0);
        // The level is gone with the lose screen: nothing of it may run on.
        return;
      }
      getGameTime(levelTime);
    }
  }
  runHold();
  if (levelPop) return;
  countDown1();
  runBubbleDelay();
  if (isWaiting) return;
  BabyReaction();
}

void Step3_Pannik::runHold() {
  if (!isHappy) return;
  ++happyCnt;
  if (happyCnt < kReactionHold) return;
  auto* baby = mc("baby");
  const std::string face = baby ? baby->currentLabel() : "";
  if (face == "laugh") {
    playEffects("stopLaugh");
    baby->gotoAndStop("normal");
    isWaiting = false;
    waitingTime = 0;
    isHappy = false;
    happyCnt = 0;
    decideOrder();
  } else if (face == "endLaugh") {
    levelPop = true;
    showLevelUp();
    endGame = true;
    waitingTime = 0;
    isHappy = false;
    happyCnt = 0;
  }
}

void Step3_Pannik::runBubbleDelay() {
  auto* bubble = mc("bubble");
  if (!showBubble || nextAction.empty() || !bubble || bubble->currentFrame() != 1) return;
  ++bubbleCnt;
  if (bubbleCnt != kBubbleDelay) return;
  if (auto hint = bubble->child<engine::MovieClip>("hint")) hint->gotoAndStop(nextAction);
  bubble->gotoAndPlay(2);
  showBubble = false;
  bubbleCnt = 0;
}

void Step3_Pannik::countDown1() {
  if (barFilling) {
    ++timeCounter1;
    if (timeCounter1 == kBarWindow) {
      timeCounter1 = 0;
      barFilling = false;
      babyHappy = false;
    }
  }
  if (!babyHappy) return;
  if (happyCount % kBarStep == 0) {
    happyCount = 1;
    stepBar(1);
  } else {
    ++happyCount;
  }
}

void Step3_Pannik::stepBar(int frames) {
  auto* bar = mc("gameBar");
  if (!bar) return;
  bar->gotoAndStop(std::clamp(bar->currentFrame() + frames, 1, bar->totalFrames()));
}

void Step3_Pannik::getGameTime(int lTime) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", lTime / 60, lTime % 60);
  setText("txtTime", text);
}

void Step3_Pannik::BabyReaction() {
  auto* baby = mc("baby");
  if (baby && waitingTime >= kImpatienceStep) {
    const std::string face = baby->currentLabel();
    if (face == "normal") {
      baby->gotoAndStop("watch");
      playEffects("watch");
    } else if (face == "watch") {
      baby->gotoAndStop("tense");
      playEffects("tense");
    } else if (face == "tense") {
      baby->gotoAndStop("sobbing");
      playEffects("sob");
    } else if (face == "sobbing") {
      baby->gotoAndStop("crying");
      playEffects("cry");
    } else if (face == "crying") {
      baby->gotoAndStop("sobbing");
      playEffects("sob");
    }
    waitingTime = 0;
  }
  ++waitingTime;
}

void Step3_Pannik::jumpLadder() {
  auto* baby = mc("baby");
  if (!baby) return;
  const std::string face = baby->currentLabel();
  if (face == "normal" || face == "watch") {
    baby->gotoAndStop("tense");
    playEffects("tense");
  } else if (face == "tense") {
    baby->gotoAndStop("sobbing");
    playEffects("sob");
  } else if (face == "sobbing") {
    baby->gotoAndStop("crying");
    playEffects("cry");
  }
}

void Step3_Pannik::attachHand() {
  auto* hand = part("bigHand");
  if (showHand && hand) {
    const engine::Point p = pointerHere();
    hand->setX(p.x);
    hand->setY(p.y);
    if (auto* i = hand->asInteractive()) i->setMouseEnabled(false);
    hand->setVisible(true);
  }
  hideMouse();
}

void Step3_Pannik::showMouse() {
  engine::Runtime::current().pointer().setCursorVisible(true);
}

void Step3_Pannik::updateScoreBar() {
  gameScore += 100;
  babyHappy = true;
  barFilling = true;
}

// --- requests ---

std::string Step3_Pannik::randomTake(std::vector<std::string>& list) {
  if (list.empty()) return {};
  const auto index = static_cast<std::size_t>(engine::Runtime::current().random().next() *
                                              static_cast<double>(list.size()));
  std::string key = list[std::min(index, list.size() - 1)];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size() - 1)));
  return key;
}

void Step3_Pannik::request(const std::string& key) {
  if (key.empty()) return;
  nextAction = key;
  showBubble = true;
}

void Step3_Pannik::decideFirstAction() {
  request(randomTake(itemArray));
}

void Step3_Pannik::decideRefreshment() {
  request(randomTake(refreshArray));
}

void Step3_Pannik::decideOrder() {
  auto coinIsHeads = [] { return engine::Runtime::current().random().next() * 2 < 1; };
  auto bowlWithoutSpoon = [this](const char* place) {
    auto* bowl = mc(place);
    return bowl && bowl->visible() && bowl->currentFrame() == 1;
  };
  if (bowlWithoutSpoon("Rpuree1") && coinIsHeads()) {
    request("fr_spoon1");
  } else if (bowlWithoutSpoon("Rpuree2") && coinIsHeads()) {
    request("fr_spoon2");
  } else if (!itemArray.empty()) {
    request(randomTake(itemArray));
  } else if (bowlWithoutSpoon("Rpuree1")) {
    request("fr_spoon1");
  } else if (bowlWithoutSpoon("Rpuree2")) {
    request("fr_spoon2");
  }
}

void Step3_Pannik::afterPlacement() {
  ++orderCount;
  if (orderCount == 2 || orderCount == 5)
    decideRefreshment();
  else if (orderCount == 6)
    request("fr_bib");
  else
    decideOrder();
}

// --- taps ---

void Step3_Pannik::handleLinks(const std::string& name) {
  if (name == "btnPause") {
    if (auto* hand = part("bigHand")) hand->setVisible(false);
    if (dragObject || levelPop) return;
    if (auto* pause = mc("btnPause")) pause->gotoAndStop(2);
    if (!Pannik::Paused) {
      if (Pannik* doc = game()) doc->pauseGame();
      Pannik::Paused = true;
    }
  } else if (name == "btnNext") {
    auto* panel = mc("levelUp");
    if (panel && panel->currentFrame() == 15) {
      gameOver(1);
      Pannik::isLevelUp = false;
    }
  } else if (name == "button_FB") {
    engine::navigateToURL(kSocialPage);
  } else if (name == "funNestPlays") {
    if (Pannik* doc = game()) doc->playMoreGames();
  }
}

void Step3_Pannik::onDown(engine::MouseEvent& e) {
  auto* tapped = dynamic_cast<engine::DisplayObject*>(e.target());
  const std::string name = tapped ? tapped->name() : "";
  handleLinks(name);
  if (endGame || (t1 && t1->isPlaying())) return;
  if (dragObject && !tryPlacement(e.stageX, e.stageY)) {
    onBabyClick();
    if (dragObject) setTweenValue();
  }
  if (!dragObject) tryPick(name);
}

bool Step3_Pannik::tryPlacement(double x, double y) {
  const std::string carried = dragObject->name();
  for (const char* item : kTableItems) {
    if (carried != std::string("D") + item) continue;
    auto* place = part(std::string("R") + item);
    if (nextAction != std::string("fr_") + item || !place || place->alpha() >= 1 ||
        !place->hitTestPoint(x, y))
      return false;
    place->setVisible(true);
    place->setAlpha(1);
  }
  const bool isItem = std::find_if(kTableItems.begin(), kTableItems.end(), [&](const char* i) {
                        return carried == std::string("D") + i;
                      }) != kTableItems.end();
  if (!isItem) {
    const char* bowlName = carried == "Dspoon1"   ? "Rpuree1"
                           : carried == "Dspoon2" ? "Rpuree2"
                                                  : nullptr;
    if (!bowlName) return false;
    auto* bowl = mc(bowlName);
    if (nextAction != "fr_" + carried.substr(1) || !bowl || !bowl->visible() ||
        bowl->currentFrame() != 1 || !bowl->hitTestPoint(x, y))
      return false;
    bowl->gotoAndStop(2);
    if (auto* hand = mc("hand1")) hand->gotoAndStop(1);
  }
  if (auto* bubble = mc("bubble")) bubble->gotoAndStop(1);
  removeDragObject();
  updateScoreBar();
  if (auto* baby = mc("baby")) baby->gotoAndStop("normal");
  waitingTime = 0;
  afterPlacement();
  return true;
}

void Step3_Pannik::onBabyClick() {
  auto* baby = mc("baby");
  auto* bubble = mc("bubble");
  if (!baby || !bubble || bubble->currentLabel() != "canAct") return;
  auto hit = baby->getChildByName("hit");
  auto& pointer = engine::Runtime::current().pointer();
  if (!hit || !hit->hitTestPoint(pointer.stageX(), pointer.stageY())) return;
  const std::string carried = dragObject->name();
  if (carried == "Dteddy" && nextAction == "fr_teddy") {
    removeDragObject();
    bubble->gotoAndStop(1);
    playEffects("teddy");
    isWaiting = true;
    baby->gotoAndStop("teddyAnim");
  } else if (carried == "Dlolly" && nextAction == "fr_lolly") {
    removeDragObject();
    bubble->gotoAndStop(1);
    isWaiting = true;
    baby->gotoAndStop("lollyAnim");
  } else if (carried == "Dbib" && nextAction == "fr_bib") {
    removeDragObject();
    bubble->gotoAndStop(1);
    if (auto* pause = part("btnPause"))
      if (auto* i = pause->asInteractive()) i->setMouseEnabled(false);
    canPick = false;
    if (auto* bar = mc("gameBar")) bar->gotoAndStop(bar->totalFrames());
    baby->gotoAndStop("endLaugh");
    rejectTool = true;
    playEffects("laugh");
    isHappy = true;
  }
}

void Step3_Pannik::tryPick(const std::string& name) {
  if (std::find(kPickable.begin(), kPickable.end(), name) == kPickable.end()) return;
  auto object = std::dynamic_pointer_cast<engine::MovieClip>(scene_[name]);
  auto copy = std::dynamic_pointer_cast<engine::MovieClip>(scene_["D" + name]);
  if (!object || !copy) return;
  attachDragObject(copy, object);
}

void Step3_Pannik::attachDragObject(const std::shared_ptr<engine::MovieClip>& copy,
                                    const std::shared_ptr<engine::MovieClip>& object) {
  if (dragObject || endGame || !canPick) return;
  targetObject = object;
  dragObject = copy;
  if (auto* tool = part("tool")) tool->setX(-500);
  playEffects("click");
  if (auto* hand = part("bigHand")) hand->setVisible(false);
  const engine::Point p = pointerHere();
  copy->setX(p.x);
  copy->setY(p.y);
  copy->startDrag(true);
  copy->setMouseEnabled(false);
  copy->setMouseChildren(false);
  object->setVisible(false);
  actProp();
}

void Step3_Pannik::actProp() {
  if (!dragObject) return;
  const std::string kind = dragObject->name().substr(1);
  if (nextAction != "fr_" + kind) return;
  for (const char* item : kTableItems) {
    if (kind != item) continue;
    if (auto* place = part("R" + kind)) {
      place->setVisible(true);
      place->setAlpha(0.4);
    }
  }
  if (auto* hand = mc("hand1")) {
    if (kind == "spoon1") hand->gotoAndStop(2);
    if (kind == "spoon2") hand->gotoAndStop(3);
  }
}

void Step3_Pannik::setTweenValue() {
  if (!dragObject) return;
  dragObject->stopDrag();
  const engine::Point p = pointerHere();
  const double homeX = targetObject ? targetObject->x() : p.x;
  const double homeY = targetObject ? targetObject->y() : p.y;
  std::weak_ptr<engine::Object> copy = dragObject;
  t1->setTarget(copy);
  t2->setTarget(copy);
  t1->setBegin(p.x);
  t1->setFinish(homeX);
  t2->setBegin(p.y);
  t2->setFinish(homeY);
  if (!isWaiting) stepBar(-kWrongDropCost);
  dragObject->setX(p.x);
  dragObject->setY(p.y);
  t1->start();
  t2->start();
  playEffects("drop");
  waitingTime = 0;
  if (!isWaiting) jumpLadder();
}

void Step3_Pannik::onMotionFinish(engine::Event&) {
  if (!targetObject) return;
  targetObject->setVisible(true);
  targetObject->setMouseEnabled(true);
  targetObject->setMouseChildren(false);
  if (auto* hand = mc("hand1")) hand->gotoAndStop(1);
  const std::string kind = targetObject->name();
  if (nextAction == "fr_" + kind) {
    for (const char* item : kTableItems) {
      if (kind != item) continue;
      if (auto* place = part("R" + kind); place && place->alpha() < 1) {
        place->setVisible(false);
        place->setAlpha(0);
      }
    }
  }
  targetObject.reset();
  removeDragObject();
}

void Step3_Pannik::removeDragObject() {
  if (!dragObject) return;
  dragObject->stopDrag();
  dragObject->setX(-300);
  dragObject.reset();
  if (!endGame) attachHand();
}

// --- hover tips ---

void Step3_Pannik::onMove(engine::MouseEvent& e) {
  if (dragObject || endGame || rejectTool) return;
  auto* tool = mc("tool");
  if (!tool) return;
  auto* over = dynamic_cast<engine::DisplayObject*>(e.target());
  const std::string name = over ? over->name() : "";
  for (const Tip& tip : kTips) {
    if (name != tip.name) continue;
    tool->gotoAndStop(tip.label);
    tool->setX(tip.x);
    tool->setY(tip.y);
    return;
  }
  tool->setX(-500);
}

// --- reactions ---

void Step3_Pannik::teddyDone() {
  if (auto* baby = mc("baby")) baby->gotoAndStop("laugh");
  playEffects("laugh");
  waitingTime = 0;
  isHappy = true;
  if (auto* teddy = part("teddy")) teddy->setVisible(true);
  updateScoreBar();
}

void Step3_Pannik::lollyDone() {
  if (auto* baby = mc("baby")) baby->gotoAndStop("laugh");
  playEffects("laugh");
  waitingTime = 0;
  isHappy = true;
  if (auto* lolly = part("lolly")) lolly->setVisible(true);
  updateScoreBar();
}

// --- level end ---

int Step3_Pannik::calculateStar() {
  const int s = levelTime;
  const int rating = s > 30 ? 1 : s >= 16 ? 2 : 3;
  if (auto* panel = mc("levelUp"))
    if (auto box = panel->child<engine::MovieClip>("scoreBox"))
      if (auto smiley = box->child<engine::MovieClip>("mySmiley")) smiley->gotoAndStop(rating);
  Pannik::star = rating;
  Pannik::starCount += rating;
  if (Pannik::soundController) Pannik::soundController->stopAllSoundEffects();
  return rating;
}

void Step3_Pannik::showLevelUp() {
  showHand = false;
  if (auto* hand = dynamic_cast<engine::Sprite*>(part("bigHand"))) {
    hand->stopDrag();
    hand->setX(-300);
  }
  showMouse();
  if (auto* tool = part("tool")) tool->setX(-700);
  if (levelTime > 0) Pannik::bonusScore3 = levelTime * kBonusFactor;
  auto* panel = mc("levelUp");
  if (panel) {
    if (auto box = panel->child<engine::MovieClip>("scoreBox")) {
      if (auto t = box->child<engine::TextField>("levelScore"))
        t->setText(std::to_string(gameScore));
      if (auto t = box->child<engine::TextField>("happyScore"))
        t->setText(std::to_string(static_cast<int>(Pannik::bonusScore3)));
    }
  }
  Pannik::levelScore3 = gameScore;
  Pannik::totalScore3 = Pannik::levelScore3 + Pannik::bonusScore3;
  calculateStar();
  if (Pannik::soundController) Pannik::soundController->stopAllSoundEffects();
  if (panel) panel->gotoAndPlay(2);
  Pannik::isLevelUp = true;
}

void Step3_Pannik::gameOver(int n) {
  showMouse();
  Pannik* doc = game();
  if (!doc) return;
  if (Pannik::soundController) Pannik::soundController->stopAllSoundEffects();
  if (n == 0) {
    Pannik::totalScore3 = gameScore;
    doc->endLevel(0);
  } else {
    doc->endLevel(1);
  }
}

// --- cues ---

void Step3_Pannik::playEffects(const std::string& mySound) {
  if (endGame || levelTime <= 0 || !Pannik::soundController) return;
  auto& sc = *Pannik::soundController;
  struct Cue {
    const char* name;
    int id;
    bool stop;
  };
  static constexpr std::array<Cue, 12> kCues = {{{"click", SC::SOUND_CLICK, false},
                                                 {"drop", SC::SOUND_DROP, false},
                                                 {"watch", SC::SOUND_WATCH, false},
                                                 {"tense", SC::SOUND_TENSED, false},
                                                 {"sob", SC::SOUND_SOB, false},
                                                 {"stopSob", SC::SOUND_SOB, true},
                                                 {"cry", SC::SOUND_CRY, false},
                                                 {"stopCry", SC::SOUND_CRY, true},
                                                 {"laugh", SC::SOUND_LAUGH, false},
                                                 {"stopLaugh", SC::SOUND_LAUGH, true},
                                                 {"teddy", SC::SOUND_TEDDY, false},
                                                 {"lolly", SC::SOUND_LOLLY, false}}};
  for (const Cue& cue : kCues) {
    if (mySound != cue.name) continue;
    if (cue.stop)
      sc.stopSound(cue.id);
    else
      sc.playSound(cue.id);
    return;
  }
}

}  // namespace pannik
