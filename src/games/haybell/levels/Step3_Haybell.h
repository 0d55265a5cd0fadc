#pragma once

#include "games/haybell/levels/StandInLevel_Haybell.h"

namespace haybell {

// Level 3 of the farm game, for now a stand-in.
class Step3_Haybell : public StandInLevel_Haybell {
 public:
  Step3_Haybell() : StandInLevel_Haybell(3) {}
};

}  // namespace haybell
