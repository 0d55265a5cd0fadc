#pragma once

#include "games/posyla/levels/StandInLevel_Posyla.h"

namespace posyla {

// Level 2 of the surprise-party game, for now a stand-in.
class Step2_Posyla : public StandInLevel_Posyla {
 public:
  Step2_Posyla() : StandInLevel_Posyla(2) {}
};

}  // namespace posyla
