#pragma once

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

}  // namespace zorbo::machinery
