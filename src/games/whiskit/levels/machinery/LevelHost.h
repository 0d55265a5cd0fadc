#pragma once

#include <string_view>

#include "games/common/levels/ClipCallbacks.h"

namespace whiskit::machinery {

class LevelMachinery;

// What a clip placed in one of Whiskit's levels may ask of the level that
// holds it: cues and callbacks by name (the shared host), the level frame's
// own operations, and the loop counters its clips count in.
class LevelHost : public common::levels::LevelHost {
 public:
  virtual LevelMachinery& machinery() = 0;
  // The level's loop counter of that name, or null when it has none.
  virtual int* counter(std::string_view name) = 0;
};

}  // namespace whiskit::machinery
