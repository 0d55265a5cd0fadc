#pragma once

#include "games/crumpla/levels/StandInLevel.h"
#include "games/crumpla/levels/Step1_Crumpla.h"
#include "games/crumpla/levels/Step2_Crumpla.h"

namespace crumpla {

// Levels 3 and 4 stand in until their scripts are written.
class Step3_Crumpla : public StandInLevel {
 public:
  Step3_Crumpla() : StandInLevel(3) {}
  void onMove(engine::MouseEvent&) override {}
};

class Step4_Crumpla : public StandInLevel {
 public:
  Step4_Crumpla() : StandInLevel(4) {}
};

}  // namespace crumpla
