#pragma once

#include "games/common/levels/ClipCallbacks.h"

namespace pannik::machinery {

class LevelMachinery;

// What a timeline clip placed in a kitchen level may ask of the level that
// holds it: besides cues and callbacks by name, the level's shared fields
// (counters such as waitingTime).
class LevelHost : public common::levels::LevelHost {
 public:
  // The level's clock, score, bar, bubble and ladder state.
  virtual LevelMachinery& machinery() = 0;
};

}  // namespace pannik::machinery
