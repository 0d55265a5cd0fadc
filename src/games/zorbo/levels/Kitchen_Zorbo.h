#pragma once

#include "games/zorbo/levels/StandInScene_Zorbo.h"

namespace zorbo {

// Level 10 of the story; a stand-in scene for now.
class Kitchen_Zorbo : public StandInScene_Zorbo {
 public:
  Kitchen_Zorbo() : StandInScene_Zorbo(10) {}
};

}  // namespace zorbo
