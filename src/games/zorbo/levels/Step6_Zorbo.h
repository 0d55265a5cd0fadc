#pragma once

#include "games/zorbo/levels/StandInScene_Zorbo.h"

namespace zorbo {

// Level 6 of the story; a stand-in scene for now.
class Step6_Zorbo : public StandInScene_Zorbo {
 public:
  Step6_Zorbo() : StandInScene_Zorbo(6) {}
};

}  // namespace zorbo
