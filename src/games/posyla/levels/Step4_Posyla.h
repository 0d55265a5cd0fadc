#pragma once

#include "games/posyla/levels/StandInLevel_Posyla.h"

namespace posyla {

// Level 4 of the surprise-party game, for now a stand-in.
class Step4_Posyla : public StandInLevel_Posyla {
 public:
  Step4_Posyla() : StandInLevel_Posyla(4) {}
};

}  // namespace posyla
