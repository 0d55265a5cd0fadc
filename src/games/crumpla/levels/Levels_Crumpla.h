#pragma once

#include "games/crumpla/levels/StandInLevel.h"
#include "games/crumpla/levels/Step1_Crumpla.h"

namespace crumpla {

// Levels 2 to 4 stand in until their scripts are written.
class Step2_Crumpla : public StandInLevel {
 public:
  Step2_Crumpla() : StandInLevel(2) {}
  void onMove(engine::MouseEvent&) override {}
};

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
