/*
 * Gives a button one of three looks, a bounding box that follows the current look, and a tap area
 * that does not. The owner switches looks through setState(), and currentState() turns the state
 * into an object for ownBounds().
 */
#include "engine/display/SimpleButton.h"

namespace engine {

SimpleButton::SimpleButton(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> over,
                           std::shared_ptr<DisplayObject> down,
                           std::shared_ptr<DisplayObject> hitTest)
    : upState(std::move(up)),
      overState(std::move(over)),
      downState(std::move(down)),
      hitTestState(std::move(hitTest)) {}

void SimpleButton::setState(State s) {
  // Setting the same state again reports no change.
  if (s == state_) return;
  // Runs before the assignment, while currentState() still answers the old look.
  changing();
  state_ = s;
}

void SimpleButton::addedToParent() {
  auto self = strongAs<DisplayObject>();
  if (!self) return;
  // A state object that already has a parent is left alone.
  for (auto* state : {&upState, &overState, &downState, &hitTestState})
    if (*state && !(*state)->parent()) (*state)->setShownBy(self);
}

DisplayObject* SimpleButton::currentState() const {
  DisplayObject* s = nullptr;
  if (state_ == State::Down) s = downState.get();
  if (state_ == State::Over) s = overState.get();
  // A missing over or down object falls back to the up object, which may itself be null.
  return s ? s : upState.get();
}

Rectangle SimpleButton::ownBounds() const {
  Rectangle r = DisplayObject::ownBounds();
  // The state's bounds are in its own space, so its matrix brings them into the button's.
  if (auto* s = currentState()) r = r.united(s->matrix().applyBounds(s->getBounds(s)));
  return r;
}

bool SimpleButton::hitsOwnDrawing(Point local) const {
  if (DisplayObject::hitsOwnDrawing(local)) return true;
  DisplayObject* area = hitTestState ? hitTestState.get() : upState.get();
  if (!area) return false;
  // The inverse matrix takes the point into the area's space: with an area shifted 10 right, a
  // local x of 15 is tested as 5.
  Point inner = area->matrix().inverted().apply(local);
  return area->getBounds(area).contains(inner.x, inner.y);
}

}  // namespace engine
