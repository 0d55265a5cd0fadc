// Level 4's taps and pointer moves: picks, drops, the wipe, the rabbit's
// carrot and the fly-back of a wrong drop.

#include "games/pannik/levels/Step4_Pannik.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/levels/Step4_Pannik.tables.h"

namespace pannik {

namespace {

// The pointer moves over `hit1`, carrying the wipe, that clean the face.
constexpr int kMovesPerWipe = 10;

std::string targetName(const engine::MouseEvent& e) {
  auto* target = dynamic_cast<engine::DisplayObject*>(e.target());
  return target ? target->name() : std::string();
}

}  // namespace

bool Step4_Pannik::within(const std::string& path, double stageX, double stageY) const {
  engine::DisplayObject* object = m.find(path);
  return object && object->hitTestPoint(stageX, stageY);
}

// A ghost shows at alpha 0.4 and a place not yet used is hidden, so neither counts as filled.
bool Step4_Pannik::filled(const std::string& place) const {
  engine::DisplayObject* object = m.find(place);
  return object && object->visible() && object->alpha() >= 1;
}

bool Step4_Pannik::wipeStage() const {
  return m.nextAction == "fr_wipeBox" && m.canAct() && faceLabel() == "puree1Mess";
}

// The copy has two looks: frame 1 is the whole box, frame 2 a single wipe. attachDragObject
// chooses between them.
bool Step4_Pannik::carryingWipe() const {
  if (!m.dragObject || m.dragObject->name() != "DwipeBox") return false;
  auto* copy = m.dragObject->asMovieClip();
  return copy && copy->currentFrame() == 2;
}

// --- taps ---

void Step4_Pannik::onDown(engine::MouseEvent& e) {
  const std::string name = targetName(e);
  m.commonTap(name);
  if (m.tapRefused()) return;
  feedRabbit(e.stageX, e.stageY);
  // An accepted placement ends the tap, so the same tap cannot also pick up the thing just placed.
  if (bringingDrop(e.stageX, e.stageY)) return;
  if (bowlDrop(e.stageX, e.stageY)) return;
  if (m.dragObject) onBabyClick();
  // Cleaning is done by moving the wipe, so a tap must not send it back while the wipe is still
  // asked for.
  const bool wipeKept = carryingWipe() && m.nextAction == "fr_wipeBox";
  if (m.dragObject && !wipeKept) setTweenValue();
  if (!m.dragObject) pickTap(name);
}

// Forgetting the object and the ghost makes the drop final: the object stays as the pick left it,
// hidden or one frame on, and no later fly-back hides the place.
void Step4_Pannik::accepted() {
  removeDragObject();
  m.targetObject.reset();
  ghost_.reset();
  m.closeBubble();
  m.waitingTime = 0;
}

bool Step4_Pannik::feedRabbit(double stageX, double stageY) {
  if (!m.dragObject || m.dragObject->name() != "Dcarrot" || !bunnyOrder) return false;
  engine::MovieClip* ask = clip("bubble1");
  if (!ask || ask->currentLabel() != "canAct" || !within("rabbit", stageX, stageY)) return false;
  if (auto* bunny = rabbit()) bunny->gotoAndStop("eatAnim");
  playEffects("rabbit");
  // With the finale put off, the baby is kept waiting until rabbitHolds has counted out the
  // rabbit's meal and calls startFinale.
  if (levelFlag) {
    m.faceTo("normal");
    m.isWaiting = true;
  }
  updateScoreBar();
  // The bunch stays one frame on: that carrot is gone.
  removeDragObject();
  m.targetObject.reset();
  if (auto* hand = clip("hand1"); hand && hand->currentFrame() == 3) hand->gotoAndStop(1);
  // Frame 1 is the closed bubble that BunnyReaction and checkToCall look for.
  ask->gotoAndStop(1);
  return true;
}

bool Step4_Pannik::placeCarried(std::span<const level4::PlaceDrop> drops, double stageX,
                                double stageY) {
  if (!m.dragObject) return false;
  for (const level4::PlaceDrop& drop : drops) {
    // Copy and request are tested together because "Dpuree1" serves both phases: with "fr_Rpuree1"
    // it goes to puree1, with "fr_puree1" to the bowl puree11. A place that is already filled is
    // passed over.
    if (m.dragObject->name() != drop.copy || m.nextAction != drop.request || !m.canAct() ||
        !within(drop.place, stageX, stageY) || filled(drop.place))
      continue;
    auto* place = m.find(drop.place);
    accepted();
    place->setVisible(true);
    place->setAlpha(1);
    return true;
  }
  return false;
}

bool Step4_Pannik::bringingDrop(double stageX, double stageY) {
  if (!placeCarried(level4::kBringingDrops, stageX, stageY)) return false;
  ++dropCount;
  updateScoreBar();
  bringingPlaced();
  return true;
}

// Drops 1 and 3 ask for the next thing at once. Drops 2 and 4 start a hold instead, and
// reactionHolds makes the next request after 40 ticks.
void Step4_Pannik::bringingPlaced() {
  if (dropCount == 2) {
    hold("happy", "laugh");
  } else if (dropCount == 4) {
    hold("clap", "clap");
    canSmell = true;
  } else {
    m.faceTo("normal");
    decideOrder();
  }
}

bool Step4_Pannik::bowlDrop(double stageX, double stageY) {
  if (!placeCarried(level4::kBowlDrops, stageX, stageY)) return false;
  m.faceTo("normal");
  updateScoreBar();
  // The request stays the same, but now it is met by spoonfuls: "Dpuree11" from the filled bowl
  // instead of "Dpuree1".
  m.request(m.nextAction);
  return true;
}

bool Step4_Pannik::onBabyClick() {
  if (!m.dragObject || !m.canAct()) return false;
  const auto& pointer = engine::Runtime::current().pointer();
  const double x = pointer.stageX(), y = pointer.stageY();
  const std::string copy = m.dragObject->name();
  const std::string& request = m.nextAction;

  // Spoonfuls go to the mouth.
  if ((copy == "Dpuree11" && request == "fr_puree1") ||
      (copy == "Dpuree22" && request == "fr_puree2")) {
    const std::string place = copy == "Dpuree11" ? "puree11" : "puree22";
    if (!within("baby.hit1", x, y) || !filled(place)) return false;
    accepted();
    // The pick has already moved the bowl one frame on and the accepted spoonful moves it one
    // more, so a spoonful takes two frames. A fly-back takes back the first step alone.
    if (auto* bowl = clip(place)) bowl->nextFrame();
    if (copy == "Dpuree11") hand1To(1);
    canPick = false;
    m.isWaiting = true;
    m.faceTo("eatingAnim");
    return true;
  }

  if (!within("baby.hit", x, y)) return false;
  const bool matches = (copy == "Dcookie" && request == "fr_cookie") ||
                       (copy == "Dpizza" && request == "fr_pizza") ||
                       (copy == "Dbottle" && request == "fr_bottle") ||
                       (copy == "Dteddy" && request == "fr_teddy") ||
                       (copy == "Dguava" && request == "fr_guava") ||
                       (copy == "Drattle" && request == "fr_rattle");
  if (!matches) return false;
  accepted();
  if (copy == "Dcookie") {
    updateScoreBar();
    m.isWaiting = true;
    m.faceTo("eatCookie");
  } else if (copy == "Dpizza") {
    updateScoreBar();
    m.isWaiting = true;
    m.faceTo("eatPizza");
    pizzaEaten = true;
  } else if (copy == "Dbottle") {
    machinery::stopSound(SoundController_Pannik::SOUND_COUGH);
    playEffects("drink");
    m.isWaiting = true;
    m.faceTo("drinkingWater");
    updateScoreBar();
  } else if (copy == "Dteddy") {
    // The teddy and the rattle score in teddyDone and rattleDone, not at the drop.
    m.isWaiting = true;
    m.faceTo("teddyAnim");
    playEffects("teddy");
  } else if (copy == "Dguava") {
    m.isWaiting = true;
    updateScoreBar();
    playEffects("stopSob");
    m.faceTo("eatGuava");
  } else {
    m.isWaiting = true;
    m.faceTo("rattleAnim");
    playEffects("rattle");
  }
  return true;
}

void Step4_Pannik::pickTap(const std::string& name) {
  if (name == "wipeBox") {
    wipeBoxTap();
    return;
  }
  if (name == "puree11" || name == "puree22") {
    if (!m.canAct()) return;
    pointerTarget("baby.hit1", true);
    pointerTarget("baby.hit", false);
  }
  if (level4::pickFor(name)) attachDragObject(name);
}

void Step4_Pannik::wipeBoxTap() {
  engine::MovieClip* box = clip("wipeBox");
  if (!box) return;
  // In the wipe stage the box takes two taps: the first opens it from frame 1 to 2, the second
  // takes a wipe and leaves it on frame 3. Outside that stage a tap picks up the whole box.
  if (wipeStage() && box->currentFrame() == 1) {
    playEffects("click");
    box->gotoAndStop(2);
    return;
  }
  // Worked out before the pick, which moves the box on to frame 3. The pick can still be refused,
  // hence the test of dragObject after it.
  const bool givesWipe = wipeStage() && box->currentFrame() == 2;
  attachDragObject("wipeBox");
  if (givesWipe && m.dragObject) {
    if (auto* hint = clip("bubble.hint")) hint->gotoAndStop("fr_clean");
    hand1To(1);
  }
}

// --- picking up ---

void Step4_Pannik::attachDragObject(const std::string& name) {
  if (m.dragObject || m.endGame || !canPick) return;
  const level4::Pick* pick = level4::pickFor(name);
  std::shared_ptr<engine::Sprite> object = sprite(name);
  std::shared_ptr<engine::Sprite> copy = pick ? sprite(pick->copy) : nullptr;
  // A place showing as a ghost at alpha 0.4 cannot be picked. Nothing has been changed up to here,
  // so a refused pick leaves no trace.
  if (!object || !copy || !object->visible() || object->alpha() < 1) return;
  engine::MovieClip* objectClip = object->asMovieClip();
  // The bunch on its last frame has no carrot left to give.
  if (name == "carrot" && objectClip && objectClip->currentFrame() >= objectClip->totalFrames())
    return;

  m.targetObject = object;
  picked_ = name;
  pickStepped_ = pick->steps;
  bool steppedToWipe = false;
  if (name == "wipeBox") {
    // The box hides, unless it is giving one wipe in the wipe stage.
    steppedToWipe = wipeStage() && objectClip && objectClip->currentFrame() == 2;
    if (steppedToWipe) objectClip->gotoAndStop(3);
    if (auto* copyClip = copy->asMovieClip()) copyClip->gotoAndStop(steppedToWipe ? 2 : 1);
    if (!steppedToWipe) object->setVisible(false);
  } else if (pick->steps) {
    if (objectClip) objectClip->nextFrame();
  } else {
    object->setVisible(false);
  }
  if (auto* hand = m.find("bigHand")) hand->setVisible(false);
  m.hideTip(-500);
  if (pick->copy == std::string("Dpuree11") && dropCount == 0) hand1To(4);

  m.dragObject = copy;
  copy->setVisible(true);
  copy->startDrag(true);
  ghost_.reset();
  // Only the requested thing gets a ghost: carrying "Rbottle" shows bottle at 0.4 while the
  // request is "fr_Rbottle".
  if (const char* place = level4::ghostFor(name); place && m.nextAction == "fr_" + name) {
    if (auto ghost = child<engine::DisplayObject>(place)) {
      ghost->setVisible(true);
      ghost->setAlpha(0.4);
      ghost_ = ghost;
    }
  }
  if (name == "carrot" && levelFlag) {
    if (auto* hand = clip("hand1"); hand && hand->currentFrame() == 3) hand->gotoAndStop(1);
  }
  // The copy follows the pointer, so it must not take the events itself; the target under it, such
  // as hit1 for the wipe, has to be the one reported.
  copy->setMouseEnabled(false);
  copy->setMouseChildren(false);
}

void Step4_Pannik::removeDragObject() {
  m.removeDragObject();
}

// --- the wrong drop and its fly-back ---

void Step4_Pannik::setTweenValue() {
  if (!m.dragObject) return;
  const auto& home = m.targetObject;
  m.setTweenValue(home ? home->x() : m.dragObject->x(), home ? home->y() : m.dragObject->y());
}

// Runs once the machinery has shown the object again and parked the copy.
void Step4_Pannik::onMotionFinish() {
  const std::string name = picked_;
  picked_.clear();
  if (pickStepped_) {
    // Undoes the nextFrame of the pick, so the bowl, the carrots or the food look as they did
    // before.
    if (auto* object = clip(name)) object->prevFrame();
    if (name == "puree11" || name == "puree22") {
      pointerTarget("baby.hit1", false);
    }
    m.isWaiting = false;
  } else if (ghost_) {
    ghost_->setVisible(false);
  }
  ghost_.reset();
  if (name == "puree11") hand1To(1);
  // The finale still waits for the rabbit, so the hand hint cleared by the pick comes back.
  if (name == "carrot" && levelFlag) hand1To(3);
}

// --- pointer moves: tips and the wipe ---

void Step4_Pannik::onMove(engine::MouseEvent& e) {
  const std::string name = targetName(e);
  if (!m.dragObject && !m.endGame && !m.rejectTool) m.showTip(name, level4::kToolTips);
  if (name == "hit1" && carryingWipe() && wipeStage()) countWipeMove();
}

void Step4_Pannik::countWipeMove() {
  // Nine moves only add to the counter; the tenth resets it and goes on to the mess.
  if (++moveCount < kMovesPerWipe) return;
  moveCount = 0;
  engine::DisplayObject* mess = m.find("baby.baby1.mess");
  if (!mess) return;
  // Ten strokes clean the face.
  mess->setAlpha(-0.01);
  if (mess->alpha() <= 0.2) wipeDone();
}

void Step4_Pannik::wipeDone() {
  playEffects("stopCry");
  removeDragObject();
  m.targetObject.reset();
  picked_.clear();
  m.closeBubble();
  if (auto* box = clip("wipeBox")) box->gotoAndStop(1);
  // dropCount is 0 at this point, so reactionHolds gives this clap the long hold of 80 ticks,
  // sends the fruit bowl off and asks for the next food.
  m.faceTo("clap");
  playEffects("clap");
  updateScoreBar();
  pointerTarget("baby.hit1", false);
  pointerTarget("baby.hit", true);
  m.isHappy = true;
  m.isWaiting = true;
  m.happyCnt = 0;
}

}  // namespace pannik
