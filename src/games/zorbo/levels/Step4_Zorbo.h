#pragma once

#include "games/zorbo/levels/StandInScene_Zorbo.h"

namespace zorbo {

// Level 4 of the story; a stand-in scene for now.
class Step4_Zorbo : public StandInScene_Zorbo {
 public:
  Step4_Zorbo() : StandInScene_Zorbo(4) {}
};

}  // namespace zorbo
