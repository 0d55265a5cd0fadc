#pragma once

#include "games/zorbo/levels/StandInScene_Zorbo.h"

namespace zorbo {

// Level 1 of the story; a stand-in scene for now.
class Step1_Zorbo : public StandInScene_Zorbo {
 public:
  Step1_Zorbo() : StandInScene_Zorbo(1) {}
};

}  // namespace zorbo
