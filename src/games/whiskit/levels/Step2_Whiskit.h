#pragma once

#include "games/whiskit/levels/StandInLevel_Whiskit.h"

namespace whiskit {

// Level 3 of the game; a stand-in level for now.
class Step2_Whiskit : public StandInLevel_Whiskit {
 public:
  Step2_Whiskit() : StandInLevel_Whiskit(3) {}
};

}  // namespace whiskit
