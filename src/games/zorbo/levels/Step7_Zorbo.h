#pragma once

#include "games/zorbo/levels/StandInScene_Zorbo.h"

namespace zorbo {

// Level 7 of the story; a stand-in scene for now.
class Step7_Zorbo : public StandInScene_Zorbo {
 public:
  Step7_Zorbo() : StandInScene_Zorbo(7) {}
};

}  // namespace zorbo
