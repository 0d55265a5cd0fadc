/*
 * Finds the object under a stage point and sends it the events that follow from pointer input.
 * move, down and up share one order: store the position, move the dragged sprite, hit-test, send
 * the out and over events, then the main event. The pressed, hovered and dragged objects are held
 * weakly, so one that is destroyed simply drops out. Touches use the same hit test but leave the
 * button, hover and drag state alone.
 */
#include "engine/input/Pointer.h"

#include <algorithm>

#include "engine/display/SimpleButton.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// A hit with a null target still hides whatever lies behind it.
struct Hit {
  bool hit = false;
  InteractiveObject* target = nullptr;  // null: the nearest interactive ancestor decides
};

// Front-to-back search of what is drawn at the stage point. `toStage` maps
// the parent's space to the stage.
Hit pick(DisplayObject& o, Point stagePt, const Matrix& parentToStage) {
  if (!o.visible()) return {};
  InteractiveObject* io = o.asInteractive();
  DisplayObjectContainer* c = o.asContainer();
  bool enabled = io ? io->mouseEnabled() : true;
  if (io && !enabled && (!c || !c->mouseChildren())) return {};  // transparent with its subtree

  Matrix toStage = parentToStage * o.matrix();
  // Local points are in scrolled content coordinates: with a scrollRect x of 50, a point 10 from
  // the object's origin becomes local x 60, which the rectangle test expects.
  if (o.scrollRect())
    toStage = toStage * Matrix::translation(-o.scrollRect()->x, -o.scrollRect()->y);
  Point local = toStage.inverted().apply(stagePt);
  if (o.scrollRect() && !o.scrollRect()->contains(local.x, local.y)) return {};
  // The mask is tested in stage coordinates, and a miss rules out the whole subtree.
  if (auto m = o.mask(); m && !m->hitTestPoint(stagePt.x, stagePt.y)) return {};

  if (c) {
    const auto& kids = c->children();
    // Later children are drawn in front, so the search runs from the last to the first.
    for (std::size_t i = kids.size(); i-- > 0;) {
      Hit h = pick(*kids[i], stagePt, toStage);
      if (!h.hit) continue;
      if (!c->mouseChildren())
        h.target = c;  // the container takes the event for its descendants
      else if (!h.target && enabled)
        h.target = c;
      return h;
    }
    // The container's own drawing lies behind its children, so it is tried last.
    if (enabled && o.hitsOwnDrawing(local)) return {true, io};
    return {};
  }
  // A drawing that is not interactive has a null io here, so an enclosing container becomes the
  // target.
  if (o.hitsOwnDrawing(local)) return {true, enabled ? io : nullptr};
  return {};
}

// The strong references keep these objects alive while listeners run.
std::vector<std::shared_ptr<InteractiveObject>> ancestry(InteractiveObject* o) {
  std::vector<std::shared_ptr<InteractiveObject>> out;  // innermost first
  for (DisplayObject* d = o; d; d = d->parent())
    if (auto* i = d->asInteractive())
      if (auto s = i->strongAs<InteractiveObject>()) out.push_back(std::move(s));
  return out;
}

bool within(const std::vector<std::shared_ptr<InteractiveObject>>& chain, InteractiveObject* o) {
  return std::any_of(chain.begin(), chain.end(), [&](auto& s) { return s.get() == o; });
}

}  // namespace

std::shared_ptr<InteractiveObject> Pointer::hitTarget(double stageX, double stageY) const {
  Stage& stage = runtime_.stage();
  Hit h = pick(stage, {stageX, stageY}, Matrix{});
  InteractiveObject* t = h.target ? h.target : &stage;
  auto s = t->strongAs<InteractiveObject>();
  return s ? s : runtime_.stage().strongAs<InteractiveObject>();
}

void Pointer::dispatchMouse(const std::shared_ptr<InteractiveObject>& target, const char* type,
                            bool bubbles) {
  if (!target) return;
  MouseEvent e(type, bubbles, position_.x, position_.y, buttonDown_);
  target->dispatchEvent(e);
}

// Both chains are taken before any listener runs, so changes to the tree do not alter who is
// notified. Going from A to its sibling B inside P, A gets out and roll-out, B gets over and
// roll-over, and P gets no roll event of its own.
void Pointer::updateOver(const std::shared_ptr<InteractiveObject>& target) {
  auto old = overTarget_.lock();
  if (old == target) return;
  auto oldChain = ancestry(old.get());
  auto newChain = ancestry(target.get());
  if (old) {
    MouseEvent out(MouseEvent::MOUSE_OUT, true, position_.x, position_.y, buttonDown_);
    out.relatedObject = target.get();
    old->dispatchEvent(out);
    for (auto& a : oldChain) {
      // Once one ancestor is shared, those further out are shared too.
      if (within(newChain, a.get())) break;
      MouseEvent roll(MouseEvent::ROLL_OUT, false, position_.x, position_.y, buttonDown_);
      roll.relatedObject = target.get();
      a->dispatchEvent(roll);
    }
  }
  // Stored before the over events, so a listener that calls overButton() sees the new target.
  overTarget_ = target;
  if (target) {
    MouseEvent over(MouseEvent::MOUSE_OVER, true, position_.x, position_.y, buttonDown_);
    over.relatedObject = old.get();
    target->dispatchEvent(over);
    // Roll-over runs from the outermost object inwards, the reverse of roll-out.
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
      if (within(oldChain, it->get())) continue;
      MouseEvent roll(MouseEvent::ROLL_OVER, false, position_.x, position_.y, buttonDown_);
      roll.relatedObject = old.get();
      (*it)->dispatchEvent(roll);
    }
  }
}

void Pointer::followDrag() {
  auto s = drag_.lock();
  if (!s) return;
  Point p = position_;
  if (auto* parent = s->parent()) p = parent->globalToLocal(p);
  if (dragBounds_) {
    const Rectangle& b = *dragBounds_;
    // std::clamp needs its low bound first, hence the min and max: an x of 100 with right() at 60
    // clamps to 60..100.
    p.x = std::clamp(p.x, std::min(b.x, b.right()), std::max(b.x, b.right()));
    p.y = std::clamp(p.y, std::min(b.y, b.bottom()), std::max(b.y, b.bottom()));
  }
  s->setX(p.x);
  s->setY(p.y);
}

void Pointer::move(double stageX, double stageY) {
  position_ = {stageX, stageY};
  followDrag();
  auto target = hitTarget(stageX, stageY);
  updateOver(target);
  dispatchMouse(target, MouseEvent::MOUSE_MOVE, true);
}

void Pointer::down(double stageX, double stageY) {
  position_ = {stageX, stageY};
  followDrag();
  // Set before updateOver so that the out and over events already report the button as pressed.
  buttonDown_ = true;
  auto target = hitTarget(stageX, stageY);
  updateOver(target);
  // The click is derived from this target whatever the listeners do with the down.
  downTarget_ = target;
  dispatchMouse(target, MouseEvent::MOUSE_DOWN, true);
}

void Pointer::up(double stageX, double stageY) {
  position_ = {stageX, stageY};
  followDrag();
  buttonDown_ = false;
  auto target = hitTarget(stageX, stageY);
  updateOver(target);
  dispatchMouse(target, MouseEvent::MOUSE_UP, true);
  auto pressed = downTarget_.lock();
  // Cleared before the click is sent, so one press gives at most one click.
  downTarget_.reset();
  if (pressed && pressed == target) dispatchMouse(target, MouseEvent::CLICK, true);
}

void Pointer::touch(TouchPhase phase, double stageX, double stageY, int id) {
  position_ = {stageX, stageY};
  auto target = hitTarget(stageX, stageY);
  const char* type = phase == TouchPhase::Begin  ? TouchEvent::TOUCH_BEGIN
                     : phase == TouchPhase::Move ? TouchEvent::TOUCH_MOVE
                                                 : TouchEvent::TOUCH_END;
  TouchEvent e(type, id, stageX, stageY, id == 0);
  target->dispatchEvent(e);
}

void Pointer::startDrag(Sprite& sprite, std::optional<Rectangle> bounds) {
  drag_ = sprite.strongAs<Sprite>();
  // An empty value removes the bounds of an earlier drag; the sprite then jumps to the pointer at
  // once.
  dragBounds_ = bounds;
  followDrag();
}

void Pointer::stopDrag() {
  drag_.reset();
  dragBounds_.reset();
}

Sprite* Pointer::dragTarget() const {
  return drag_.lock().get();
}

bool Pointer::overButton() const {
  for (DisplayObject* d = overTarget_.lock().get(); d; d = d->parent()) {
    if (auto* b = dynamic_cast<SimpleButton*>(d); b && b->useHandCursor) return true;
    if (auto* s = dynamic_cast<Sprite*>(d); s && s->buttonMode() && s->useHandCursor()) return true;
  }
  return false;
}

}  // namespace engine
