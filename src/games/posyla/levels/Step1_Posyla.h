#pragma once

#include "games/posyla/levels/StandInLevel_Posyla.h"

namespace posyla {

// Level 1 of the surprise-party game, for now a stand-in.
class Step1_Posyla : public StandInLevel_Posyla {
 public:
  Step1_Posyla() : StandInLevel_Posyla(1) {}
};

}  // namespace posyla
