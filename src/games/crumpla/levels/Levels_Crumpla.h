#pragma once

#include "games/crumpla/levels/StandInLevel.h"
#include "games/crumpla/levels/Step1_Crumpla.h"
#include "games/crumpla/levels/Step2_Crumpla.h"
#include "games/crumpla/levels/Step4_Crumpla.h"

namespace crumpla {

// Level 3 stands in until its script is written.
class Step3_Crumpla : public StandInLevel {
 public:
  Step3_Crumpla() : StandInLevel(3) {}
  void onMove(engine::MouseEvent&) override {}
};

}  // namespace crumpla
