#pragma once

#include "games/zorbo/levels/StandInScene_Zorbo.h"

namespace zorbo {

// Level 5 of the story; a stand-in scene for now.
class Step5_Zorbo : public StandInScene_Zorbo {
 public:
  Step5_Zorbo() : StandInScene_Zorbo(5) {}
};

}  // namespace zorbo
