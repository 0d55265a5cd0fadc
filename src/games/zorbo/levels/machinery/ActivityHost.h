#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "games/common/levels/ClipCallbacks.h"

namespace zorbo::machinery {

// What a clip placed in a story activity may ask of it: cues and callbacks by
// name (the shared level host), and the counter fields that clips count
// their loops in ("laughCnt", "glowCnt", ...).
class ActivityHost : public common::levels::LevelHost {
 public:
  // The activity's counter of that name, or null when it has none.
  virtual int* counter(std::string_view name) = 0;
};

// The activity exactly `up` parents above `clip` when its class is one of
// `owners`: the owner test of the story's clips and widgets. Null otherwise.
inline ActivityHost* ownerAt(const engine::DisplayObject& clip, int up,
                             std::span<const std::string_view> owners) {
  auto* host = common::levels::levelAt<ActivityHost>(clip, up);
  if (!host) return nullptr;
  const auto* object = dynamic_cast<const engine::Object*>(host);
  if (!object) return nullptr;
  const std::string_view name = object->className();
  return std::find(owners.begin(), owners.end(), name) != owners.end() ? host : nullptr;
}

}  // namespace zorbo::machinery
