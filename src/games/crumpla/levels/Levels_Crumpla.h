#pragma once

#include "games/crumpla/levels/StandInLevel.h"
#include "games/crumpla/levels/Step1_Crumpla.h"
#include "games/crumpla/levels/Step2_Crumpla.h"
#include "games/crumpla/levels/Step3_Crumpla.h"

namespace crumpla {

// Level 4 stands in until its script is written.
class Step4_Crumpla : public StandInLevel {
 public:
  Step4_Crumpla() : StandInLevel(4) {}
};

}  // namespace crumpla
