#pragma once

#include "games/zorbo/levels/StandInScene_Zorbo.h"

namespace zorbo {

// Level 2 of the story; a stand-in scene for now.
class Step2_Zorbo : public StandInScene_Zorbo {
 public:
  Step2_Zorbo() : StandInScene_Zorbo(2) {}
};

}  // namespace zorbo
