/*
 * Draws a stick and up to four buttons on the stage and turns touches on them into keyboard
 * events. A touch on the stick moves a dot, whose position is read once per frame and becomes
 * presses and releases of the four directions; a touch on a button presses its key directly. Both
 * paths end in press and release, which look up the key in the class-wide key map and send it
 * through sendKey. Creating a joypad resets that map, so a style must be set after create, and
 * before the joypad reaches a stage if the set of buttons is to follow it.
 */
#include "shell/joypad/VirtualCrossController.h"

#include <cmath>
#include <utility>

#include "engine/display/Bitmap.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "engine/runtime/Runtime.h"
#include "foundation/util/CallLater.h"
#include "foundation/util/StringUtil.h"
#include "shell/joypad/BitmapTextureAltas.h"
#include "shell/joypad/GameControlArt.h"
#include "shell/joypad/KeyCodes.h"

namespace shell {

using engine::TouchEvent;

namespace {

const char* const kDirections[] = {"up", "down", "left", "right"};
// The key map also knows "start" and "select", but they are not listed here and so get no picture.
const char* const kButtons[] = {"A", "B", "L1", "R1"};

// Where each button goes, by how many there are: scale factor of the pad's
// scale, then x and y offsets from the stage's right and bottom edges. With
// four buttons the offsets also subtract the button's own size.
struct Slot {
  double scale, right, bottom;
};
const std::vector<std::vector<Slot>>& layouts() {
  // The row index is the number of buttons, so row 0 is empty and there must be a row for every
  // count up to the length of kButtons.
  static const std::vector<std::vector<Slot>> table = {
      {},
      {{1.2, 150, 150}},
      {{1.1, 105, 175}, {1.1, 200, 130}},
      {{1.0, 220, 100}, {1.0, 150, 130}, {1.0, 80, 160}},
      {{0.95, 90, 140}, {0.95, 150, 80}, {0.95, 90, 30}, {0.95, 30, 80}},
  };
  return table;
}

VirtualCrossController::KeyMap arrowMap() {
  // These codes run parallel to buttonOrder: the third, 37, goes to "left" and the last, 32, to
  // "select". A change to one list needs the same change in the other.
  const unsigned codes[] = {38, 40, 37, 39, 90, 88, 67, 86, 13, 32};
  VirtualCrossController::KeyMap map;
  for (std::size_t i = 0; i < 10; ++i)
    map[VirtualCrossController::buttonOrder()[i]] = {codes[i], 0, false};
  return map;
}

}  // namespace

// A function-local static, because arrowMap needs the order while the static maps below are still
// being initialized.
const std::vector<std::string>& VirtualCrossController::buttonOrder() {
  static const std::vector<std::string> order = {"up", "down", "left", "right", "A",
                                                 "B",  "L1",   "R1",   "start", "select"};
  return order;
}

const VirtualCrossController::KeyMap VirtualCrossController::ARROW = arrowMap();
std::shared_ptr<VirtualCrossController> VirtualCrossController::instance_;
VirtualCrossController::KeyMap VirtualCrossController::keyMap_ = arrowMap();
std::weak_ptr<engine::Stage> VirtualCrossController::_stage;
bool VirtualCrossController::defaultEnabled_ = true;

std::shared_ptr<VirtualCrossController> VirtualCrossController::create() {
  auto pad = engine::make<VirtualCrossController>(Token{});
  // This shared pointer keeps the newest joypad alive even while it is off the stage, which lets
  // enable bring it back.
  instance_ = pad;
  return pad;
}

VirtualCrossController::VirtualCrossController(Token) {
  keyMap_ = ARROW;
  addEventListener(engine::Event::ADDED_TO_STAGE, this, &VirtualCrossController::onAddedToStage);
}

// Defined here, where BitmapTextureAltas is a complete type, as the unique_ptr to it needs for
// deletion.
VirtualCrossController::~VirtualCrossController() = default;

void VirtualCrossController::resetClassState() {
  instance_.reset();
  keyMap_ = ARROW;
  _stage.reset();
  defaultEnabled_ = true;
}

// With "W,S,A,D,J" the four directions get W, S, A and D, and button "A" gets J (74, character
// code 106). The remaining buttons have no entry, so press and release ignore them.
void VirtualCrossController::setupStyle(const std::string& style) {
  if (style == "ARROW") {
    keyMap_ = ARROW;
    return;
  }
  keyMap_.clear();
  std::vector<std::string> names = StringUtil::split(style, ",");
  for (std::size_t i = 0; i < names.size() && i < buttonOrder().size(); ++i) {
    auto code = keyCodeForName(StringUtil::trim(names[i]));
    // Skipping leaves a gap and does not shift the later names: they keep the button of their own
    // position.
    if (!code) continue;
    keyMap_[buttonOrder()[i]] = {*code, charCodeForKey(*code), false};
  }
}

void VirtualCrossController::enable() {
  if (!instance_) {
    defaultEnabled_ = true;
    return;
  }
  auto& pad = *instance_;
  // A joypad that has never been on a stage is not built yet and has no stage to return to.
  if (!pad.addedOnce_) return;
  pad.setVisible(true);
  pad.setMouseEnabled(true);
  pad.setMouseChildren(true);
  if (auto stage = _stage.lock()) stage->addChild(instance_);
}

void VirtualCrossController::disable() {
  if (!instance_) {
    defaultEnabled_ = false;
    return;
  }
  instance_->disableThis();
}

// On a stage the joypad is removed with its visible and mouse flags untouched. Before its first
// stage it can only be hidden, and onAddedToStage then finds it invisible and takes it off.
void VirtualCrossController::disableThis() {
  if (addedOnce_ && stage()) {
    removeFromParent();
    return;
  }
  setVisible(false);
  setMouseEnabled(false);
  setMouseChildren(false);
}

void VirtualCrossController::onAddedToStage(engine::Event&) {
  // The joypad is built once; adding it again later, as enable does, reuses the same children.
  removeEventListener(engine::Event::ADDED_TO_STAGE, this, &VirtualCrossController::onAddedToStage);
  engine::Stage* stage = this->stage();
  if (!stage) return;
  // Must be set before the disableThis call below, which would otherwise hide the joypad and leave
  // it on the stage.
  addedOnce_ = true;
  _stage = stage->strongAs<engine::Stage>();
  atlas_ = std::make_unique<BitmapTextureAltas>(gamecontrol_png(), gamecontrol_xml());
  engine::Runtime::current().console().print("joypad: multitouch input mode touchPoint");
  buildPad(*stage);
  buildButtons(*stage);
  if (!visible() || !defaultEnabled_) disableThis();
}

void VirtualCrossController::buildPad(engine::Stage& stage) {
  pad_ = engine::make<engine::Sprite>();
  pad_->setName("pad");
  cross_ = atlas_->getBitmap("cross");
  circle_ = atlas_->getBitmap("circle");
  auto dotPicture = atlas_->getBitmap("dot");
  cross_->setX((circle_->width() - cross_->width()) / 2);
  cross_->setY((circle_->height() - cross_->height()) / 2);
  pad_->addChild(cross_);
  dot_ = engine::make<engine::Sprite>();
  dot_->setName("dot");
  dotPicture->setX(-dotPicture->width() / 2);
  dotPicture->setY(-dotPicture->height() / 2);
  dot_->addChild(dotPicture);

  // The center is the middle of the circle, and R is then cut by half the dot so that the dot
  // stays inside the circle's edge. With a circle 100 wide and a dot 40 wide, the center is (50,
  // 50) and R is 50 - 20 = 30, in the pad's unscaled coordinates.
  R = circle_->width() / 2;
  center = {R, R};
  R -= dotPicture->width() / 2;

  // A quarter of the stage tall; as wide as that looks round once the stage
  // is stretched onto the screen.
  const double W = stage.stageWidth(), H = stage.stageHeight();
  // For a stage of 800 by 600 on a screen of 1600 by 900, the height is 150 and the width 150 *
  // 1.333 / 1.778 = 112.5. Stretched by 2 and 1.5, both come to 225 screen pixels. Without a
  // usable screen size the stage's own aspect is taken, which makes width equal height.
  const double screenW = stage.fullScreenWidth(), screenH = stage.fullScreenHeight();
  const double screenAspect = screenW > 0 && screenH > 0 ? screenW / screenH : W / H;
  const double height = H / 4;
  const double width = height * (W / H) / screenAspect;
  // At this point the pad holds just the cross, so the scale is worked out from the idle picture.
  engine::Rectangle own = pad_->getBounds(pad_.get());
  scaleY_ = height / own.height;
  scaleX_ = width / own.width;
  pad_->setScaleX(scaleX_);
  pad_->setScaleY(scaleY_);
  pad_->setX(10);
  pad_->setY(H - 2 * pad_->height() - 10);
  addChild(pad_);
  pad_->addEventListener(TouchEvent::TOUCH_BEGIN, this, &VirtualCrossController::onPadBegin);
}

void VirtualCrossController::buildButtons(engine::Stage& stage) {
  buttons_ = engine::make<engine::Sprite>();
  buttons_->setName("buttons");
  for (const char* name : kButtons) {
    // Only buttons with a key get a picture, and the count decides the layout. The map is read
    // here once, so a later setupStyle changes the keys sent but not the buttons shown.
    if (!keyMap_.count(name)) continue;
    auto button = atlas_->getBitmap("dot");
    button->setName(name);
    buttonList_.push_back(button);
    buttons_->addChild(button);
  }
  const double W = stage.stageWidth(), H = stage.stageHeight();
  const auto& slots = layouts()[buttonList_.size()];
  const bool sized = buttonList_.size() == 4;
  for (std::size_t i = 0; i < buttonList_.size(); ++i) {
    auto& b = buttonList_[i];
    b->setScaleX(slots[i].scale * scaleX_);
    b->setScaleY(slots[i].scale * scaleY_);
    // A single button on a stage 800 wide sits at x = 800 - 150 = 650. The scale has to be set
    // first, because the four-button layout subtracts the scaled size.
    b->setX(W - slots[i].right - (sized ? b->width() : 0));
    b->setY(H - slots[i].bottom - (sized ? b->height() : 0));
  }
  addChild(buttons_);
  buttons_->addEventListener(TouchEvent::TOUCH_BEGIN, this,
                             &VirtualCrossController::onButtonsBegin);
}

void VirtualCrossController::onPadBegin(TouchEvent& e) {
  auto stage = _stage.lock();
  if (!stage) return;
  // The pad stops listening for new touches until the stick is let go, and the stage takes over,
  // so the finger may slide off the pad without losing the stick.
  pad_->removeEventListener(TouchEvent::TOUCH_BEGIN, this, &VirtualCrossController::onPadBegin);
  stage->addEventListener(TouchEvent::TOUCH_MOVE, this, &VirtualCrossController::onStickMove, false,
                          0, true);
  stage->addEventListener(TouchEvent::TOUCH_END, this, &VirtualCrossController::onStickEnd, false,
                          0, true);
  if (held_) return;
  held_ = true;
  pad_->removeChild(cross_);
  pad_->addChild(circle_);
  // Added after the circle so that the dot is drawn on top of it.
  pad_->addChild(dot_);
  dot_->startDrag(true);
  moveDotTo(e.stageX, e.stageY);
  e.updateAfterEvent();
  // The step starts with the next frame, and only if the touch lasts until then.
  std::weak_ptr<engine::Object> self = weak_from_this();
  callLater([self] {
    if (auto me = std::dynamic_pointer_cast<VirtualCrossController>(self.lock()))
      if (me->held_) me->startStep();
  });
}

void VirtualCrossController::startStep() {
  // Two quick touches can leave two deferred calls that both find the stick held; the second must
  // not start again.
  if (stepping_) return;
  stepping_ = true;
  addEventListener(engine::Event::ENTER_FRAME, this, &VirtualCrossController::onStep, false, 0,
                   true);
}

// Begin and move are drawn at once, so that the dot keeps up with the finger.
void VirtualCrossController::onStickMove(TouchEvent& e) {
  if (!held_) return;
  moveDotTo(e.stageX, e.stageY);
  e.updateAfterEvent();
}

// Converts to the pad's own coordinates, the space in which center and R are measured, so the
// pad's uneven scale does not distort the limit.
void VirtualCrossController::moveDotTo(double stageX, double stageY) {
  engine::Point local = pad_->globalToLocal({stageX, stageY});
  dot_->setX(local.x);
  dot_->setY(local.y);
  clamp();
}

void VirtualCrossController::clamp() {
  dotPosition = {dot_->x(), dot_->y()};
  double dx = dotPosition.x - center.x, dy = dotPosition.y - center.y;
  double distance = std::hypot(dx, dy);
  if (distance > R) {
    dotPosition = {center.x + dx / distance * R, center.y + dy / distance * R};
    dot_->setX(dotPosition.x);
    dot_->setY(dotPosition.y);
  }
}

void VirtualCrossController::onStickEnd(TouchEvent&) {
  auto stage = _stage.lock();
  pad_->addEventListener(TouchEvent::TOUCH_BEGIN, this, &VirtualCrossController::onPadBegin);
  if (stage) {
    stage->removeEventListener(TouchEvent::TOUCH_MOVE, this, &VirtualCrossController::onStickMove);
    stage->removeEventListener(TouchEvent::TOUCH_END, this, &VirtualCrossController::onStickEnd);
  }
  if (stepping_) {
    removeEventListener(engine::Event::ENTER_FRAME, this, &VirtualCrossController::onStep);
    stepping_ = false;
  }
  if (held_) {
    held_ = false;
    // There is one drag target in the runtime, and it may belong to something else by now; only
    // the dot's own drag is ended.
    if (engine::Runtime::current().pointer().dragTarget() == dot_.get()) dot_->stopDrag();
    pad_->removeChild(dot_);
    pad_->removeChild(circle_);
    pad_->addChild(cross_);
  }
  // Release skips directions that are not down, so all four can be passed without sending stray
  // key-up events.
  for (const char* d : kDirections) release(d);
}

// Each axis is judged alone against half of R, so diagonals press two keys. With R 30 the limit is
// 15: a dot at (68, 74) around (50, 50) has offsets 18 and 24 and presses "right" and "down". An
// offset of exactly 15 presses nothing. A held direction is pressed again on each frame, which
// repeats its key-down event.
void VirtualCrossController::onStep(engine::Event&) {
  const double d = R / 2;
  const double dx = dotPosition.x - center.x, dy = dotPosition.y - center.y;
  if (dx > d) {
    press("right");
  } else {
    release("right");
    if (dx < -d) {
      press("left");
    } else {
      release("left");
    }
  }
  if (dy > d) {
    press("down");
  } else {
    release("down");
    if (dy < -d) {
      press("up");
    } else {
      release("up");
    }
  }
}

void VirtualCrossController::onButtonsBegin(TouchEvent& e) {
  // Listening on the stage catches the end of the touch even when the finger has left the button.
  if (auto stage = _stage.lock())
    stage->addEventListener(TouchEvent::TOUCH_END, this, &VirtualCrossController::onButtonsEnd,
                            false, 0, true);
  for (const auto& b : buttonList_) {
    if (b->hitTestPoint(e.stageX, e.stageY)) {
      press(b->name());
      // One touch presses one button at most, the first in the list that it hits.
      break;
    }
  }
}

void VirtualCrossController::onButtonsEnd(TouchEvent&) {
  if (auto stage = _stage.lock())
    stage->removeEventListener(TouchEvent::TOUCH_END, this, &VirtualCrossController::onButtonsEnd);
  for (const char* b : kButtons) release(b);
}

void VirtualCrossController::press(const std::string& button) {
  auto it = keyMap_.find(button);
  if (it == keyMap_.end()) return;
  it->second.pressed = true;
  sendKey(engine::KeyboardEvent::KEY_DOWN, it->second, true);
}

void VirtualCrossController::release(const std::string& button) {
  auto it = keyMap_.find(button);
  // A key-up event goes out only for a key marked as pressed. The mark is cleared before sending,
  // so a listener that leads back here finds nothing left to release.
  if (it == keyMap_.end() || !it->second.pressed) return;
  it->second.pressed = false;
  auto stage = _stage.lock();
  // The focused object is remembered here, held weakly, and later key-down events go to it as
  // well.
  if (stage && stage->focus()) focusTarget_ = stage->focus()->strongAs<engine::DisplayObject>();
  sendKey(engine::KeyboardEvent::KEY_UP, it->second, stage && stage->focus());
}

void VirtualCrossController::sendKey(const char* type, const KeyEntry& entry, bool toFocusTarget) {
  // The focus target hears the key first and only itself (the stage hears it
  // next, directly), so nobody on the way up hears it twice.
  if (toFocusTarget) {
    if (auto target = focusTarget_.lock()) {
      engine::KeyboardEvent e(type, entry.key, entry.charCode);
      target->dispatchAtTarget(e);
    }
  }
  if (auto stage = _stage.lock()) {
    engine::KeyboardEvent e(type, entry.key, entry.charCode);
    stage->dispatchEvent(e);
  }
}

}  // namespace shell
