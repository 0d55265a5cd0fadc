#pragma once

#include "games/whiskit/levels/StandInLevel_Whiskit.h"

namespace whiskit {

// Level 4 of the game; a stand-in level for now.
class Step3_Whiskit : public StandInLevel_Whiskit {
 public:
  Step3_Whiskit() : StandInLevel_Whiskit(4) {}
};

}  // namespace whiskit
