#pragma once

#include "games/whiskit/levels/StandInLevel_Whiskit.h"

namespace whiskit {

// Level 2 of the game; a stand-in level for now.
class Step1_Whiskit : public StandInLevel_Whiskit {
 public:
  Step1_Whiskit() : StandInLevel_Whiskit(2) {}
};

}  // namespace whiskit
