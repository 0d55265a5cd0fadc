#pragma once

#include "games/zorbo/levels/StandInScene_Zorbo.h"

namespace zorbo {

// Level 8 of the story; a stand-in scene for now.
class LeavingRoom_Zorbo : public StandInScene_Zorbo {
 public:
  LeavingRoom_Zorbo() : StandInScene_Zorbo(8) {}
};

}  // namespace zorbo
