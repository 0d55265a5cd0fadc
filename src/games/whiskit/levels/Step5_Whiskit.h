#pragma once

#include "games/whiskit/levels/StandInLevel_Whiskit.h"

namespace whiskit {

// Level 1 of the game; a stand-in level for now.
class Step5_Whiskit : public StandInLevel_Whiskit {
 public:
  Step5_Whiskit() : StandInLevel_Whiskit(1) {}
};

}  // namespace whiskit
