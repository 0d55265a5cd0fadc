#pragma once

#include "games/haybell/levels/StandInLevel_Haybell.h"

namespace haybell {

// Level 2 of the farm game, for now a stand-in.
class Step2_Haybell : public StandInLevel_Haybell {
 public:
  Step2_Haybell() : StandInLevel_Haybell(2) {}
};

}  // namespace haybell
