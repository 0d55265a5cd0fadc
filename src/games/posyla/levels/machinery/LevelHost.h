#pragma once

#include <string>

#include "games/common/levels/ClipCallbacks.h"
#include "games/posyla/Step_Posyla.h"
#include "games/posyla/levels/machinery/LevelMachinery.h"

namespace posyla::machinery {

// A level of the first three as its container and its clips see it: the
// container's calls run the machinery the level holds, and the clips reach
// that machinery (its counters and flags) and the steps of it they call on
// every level.
class LevelHost : public Step_Posyla, public common::levels::LevelHost {
 public:
  virtual LevelMachinery& machinery() = 0;
  virtual const LevelMachinery& machinery() const = 0;

  // --- the container's calls ---
  void init() override {
    Step_Posyla::init();
    machinery().init();
  }
  void onDown(engine::MouseEvent& e) override { machinery().onDown(e); }
  void onEnter(engine::Event&) override { machinery().onEnter(); }

  // --- what the clips call ---
  void playEffects(const std::string& mySound) override { machinery().playEffects(mySound); }
  void actHint() { machinery().actHint(); }
  void actHint1() { machinery().actHint1(); }
};

}  // namespace posyla::machinery
