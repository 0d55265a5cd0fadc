/*
 * Adds vector drawing to the bounds and hit tests of sprites and shapes by joining the base
 * class's answer with that of their own graphics, and hands sprite dragging to the runtime's
 * pointer.
 */
#include "engine/display/Sprite.h"

#include "engine/runtime/Runtime.h"

namespace engine {

Rectangle Sprite::ownBounds() const {
  return DisplayObject::ownBounds().united(graphics_.bounds());
}

bool Sprite::hitsOwnDrawing(Point local) const {
  // The graphics are asked only when the base test misses.
  return DisplayObject::hitsOwnDrawing(local) || graphics_.hits(local);
}

void Sprite::startDrag(bool /*lockCenter*/, std::optional<Rectangle> bounds) {
  // The registration point always snaps to the pointer.
  Runtime::current().pointer().startDrag(*this, bounds);
}

void Sprite::stopDrag() {
  Runtime::current().pointer().stopDrag();
}

Rectangle Shape::ownBounds() const {
  return DisplayObject::ownBounds().united(graphics_.bounds());
}

bool Shape::hitsOwnDrawing(Point local) const {
  return DisplayObject::hitsOwnDrawing(local) || graphics_.hits(local);
}

}  // namespace engine
