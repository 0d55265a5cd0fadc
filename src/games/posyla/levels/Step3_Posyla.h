#pragma once

#include "games/posyla/levels/StandInLevel_Posyla.h"

namespace posyla {

// Level 3 of the surprise-party game, for now a stand-in.
class Step3_Posyla : public StandInLevel_Posyla {
 public:
  Step3_Posyla() : StandInLevel_Posyla(3) {}
};

}  // namespace posyla
