#pragma once

#include "games/haybell/levels/StandInLevel_Haybell.h"

namespace haybell {

// Level 1 of the farm game, for now a stand-in.
class Step1_Haybell : public StandInLevel_Haybell {
 public:
  Step1_Haybell() : StandInLevel_Haybell(1) {}
};

}  // namespace haybell
