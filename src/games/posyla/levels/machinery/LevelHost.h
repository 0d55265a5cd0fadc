#pragma once

#include <string>

#include "games/common/levels/ClipCallbacks.h"
#include "games/posyla/Step_Posyla.h"
#include "games/posyla/levels/machinery/LevelHooks.h"
#include "games/posyla/levels/machinery/LevelMachinery.h"

namespace posyla::machinery {

// A level of the first three as its container and its clips see it: it holds
// the machinery, made with the level's row of values, its tables and the
// level itself as the hooks; the container's calls run that machinery, and
// the clips reach it (its counters and flags) and the steps of it they call
// on every level.
class LevelHost : public Step_Posyla, public common::levels::LevelHost, public LevelHooks {
 public:
  LevelMachinery& machinery() { return m; }
  const LevelMachinery& machinery() const { return m; }

  // --- the container's calls ---
  void init() override {
    Step_Posyla::init();
    m.init();
  }
  void onDown(engine::MouseEvent& e) override { m.onDown(e); }
  void onEnter(engine::Event&) override { m.onEnter(); }

  // --- what the clips call ---
  void playEffects(const std::string& mySound) override { m.playEffects(mySound); }
  void actHint() { m.actHint(); }
  void actHint1() { m.actHint1(); }

  LevelMachinery m;

 protected:
  LevelHost(const LevelParams& params, const LevelTables& tables)
      : m(*this, params, tables, *this) {}
};

}  // namespace posyla::machinery
