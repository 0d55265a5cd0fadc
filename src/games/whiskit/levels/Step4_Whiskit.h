#pragma once

#include "games/whiskit/levels/StandInLevel_Whiskit.h"

namespace whiskit {

// Level 5 of the game; a stand-in level for now.
class Step4_Whiskit : public StandInLevel_Whiskit {
 public:
  Step4_Whiskit() : StandInLevel_Whiskit(5) {}
};

}  // namespace whiskit
