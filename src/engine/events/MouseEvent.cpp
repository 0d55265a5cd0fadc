/*
 * Turns the stage position held in mouse and touch events into the space of the object handling
 * them, computed afresh on each call.
 */
#include "engine/events/MouseEvent.h"

#include "engine/display/DisplayObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
Point toLocal(const EventDispatcher* target, double x, double y) {
  // The cast gives null for a null target or one that is not a display object; the stage
  // coordinates then come back unchanged.
  if (auto* d = dynamic_cast<const DisplayObject*>(target)) return d->globalToLocal({x, y});
  return {x, y};
}
}  // namespace

double MouseEvent::localX() const {
  return toLocal(currentTarget() ? currentTarget() : target(), stageX, stageY).x;
}
double MouseEvent::localY() const {
  return toLocal(currentTarget() ? currentTarget() : target(), stageX, stageY).y;
}
double TouchEvent::localX() const {
  return toLocal(currentTarget() ? currentTarget() : target(), stageX, stageY).x;
}
double TouchEvent::localY() const {
  return toLocal(currentTarget() ? currentTarget() : target(), stageX, stageY).y;
}

void TouchEvent::updateAfterEvent() const {
  if (auto* runtime = Runtime::currentOrNull()) runtime->requestRedraw();
}

}  // namespace engine
