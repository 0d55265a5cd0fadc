#pragma once

#include "games/zorbo/levels/StandInScene_Zorbo.h"

namespace zorbo {

// Level 3 of the story; a stand-in scene for now.
class Step3_Zorbo : public StandInScene_Zorbo {
 public:
  Step3_Zorbo() : StandInScene_Zorbo(3) {}
};

}  // namespace zorbo
