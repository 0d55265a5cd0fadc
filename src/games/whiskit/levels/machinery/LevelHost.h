#pragma once

#include <string>

#include "games/common/levels/ClipCallbacks.h"

namespace whiskit::machinery {

class LevelMachinery;

// What a clip placed in one of Whiskit's levels may ask of the level that
// holds it: cues and callbacks by name (the shared host), the level frame's
// own operations, and its shared fields (counters such as responseTime).
class LevelHost : public common::levels::LevelHost {
 public:
  virtual LevelMachinery& machinery() = 0;
};

}  // namespace whiskit::machinery
