#pragma once

#include "games/zorbo/levels/StandInScene_Zorbo.h"

namespace zorbo {

// Level 11 of the story; a stand-in scene for now.
class BathRoom_Zorbo : public StandInScene_Zorbo {
 public:
  BathRoom_Zorbo() : StandInScene_Zorbo(11) {}
};

}  // namespace zorbo
