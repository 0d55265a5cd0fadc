#pragma once

#include "games/zorbo/levels/StandInScene_Zorbo.h"

namespace zorbo {

// Level 9 of the story; a stand-in scene for now.
class BedRoom_Zorbo : public StandInScene_Zorbo {
 public:
  BedRoom_Zorbo() : StandInScene_Zorbo(9) {}
};

}  // namespace zorbo
