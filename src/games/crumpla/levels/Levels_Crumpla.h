#pragma once

#include "games/crumpla/levels/StandInLevel.h"

namespace crumpla {

// The four level classes, stand-ins until their scripts are written.
class Step1_Crumpla : public StandInLevel {
 public:
  Step1_Crumpla() : StandInLevel(1) {}
};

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
