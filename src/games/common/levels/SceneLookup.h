#pragma once

#include <string_view>

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "engine/runtime/Runtime.h"

namespace common::levels {

// The object at a dotted path of instance names below `root` ("bubble.hint"),
// or null when a part of the path is missing.
inline engine::DisplayObject* findPath(const engine::DisplayObject& root, std::string_view path) {
  auto* at = const_cast<engine::DisplayObject*>(&root);
  while (at) {
    const std::size_t dot = path.find('.');
    auto* holder = at->asContainer();
    at = holder ? holder->getChildByName(std::string(path.substr(0, dot))).get() : nullptr;
    if (dot == std::string_view::npos) break;
    path.remove_prefix(dot + 1);
  }
  return at;
}

// Turns taps on or off for an object that can take them; anything else, or
// nothing, is left as it is.
inline void takesTaps(engine::DisplayObject* o, bool on) {
  if (auto* taps = o ? o->asInteractive() : nullptr) taps->setMouseEnabled(on);
}

// Whether `o` and all its parts take taps: off, a tap on any of them reaches
// what lies beneath (a switch whose parts are its buttons switches nothing).
inline void takesTapsWithin(engine::DisplayObject* o, bool on) {
  takesTaps(o, on);
  if (auto* holder = o ? o->asContainer() : nullptr) holder->setMouseChildren(on);
}

inline engine::MovieClip* clipAt(const engine::DisplayObject& root, std::string_view path) {
  engine::DisplayObject* found = findPath(root, path);
  return found ? found->asMovieClip() : nullptr;
}

inline engine::TextField* textAt(const engine::DisplayObject& root, std::string_view path) {
  return dynamic_cast<engine::TextField*>(findPath(root, path));
}

inline engine::Point pointerOnStage() {
  const auto& pointer = engine::Runtime::current().pointer();
  return {pointer.stageX(), pointer.stageY()};
}

// The pointer in the coordinates of `space`.
inline engine::Point pointerIn(const engine::DisplayObject& space) {
  return space.globalToLocal(pointerOnStage());
}

}  // namespace common::levels
