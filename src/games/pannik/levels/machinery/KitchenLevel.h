#pragma once

#include <string>

#include "games/pannik/Step_Pannik.h"
#include "games/pannik/levels/machinery/LevelHooks.h"
#include "games/pannik/levels/machinery/LevelHost.h"
#include "games/pannik/levels/machinery/LevelMachinery.h"
#include "games/pannik/levels/machinery/LevelParams.h"

namespace pannik::machinery {

// A kitchen level: it holds the machinery `m`, made with the level's values
// and the level itself as the hooks, and hands the operations every level
// has on to it. A level overrides the hooks it needs, and the container's
// calls (init, onDown, onMove, onEnter) are its own.
class KitchenLevel : public Step_Pannik, public LevelHost, public LevelHooks {
 public:
  LevelMachinery& machinery() override { return m; }
  // The cue through the machinery: the level's own cues first (ownCue),
  // then those every level has.
  void playEffects(const std::string& mySound) override { m.playEffects(mySound); }

  // --- the operations every kitchen level has ---
  void updateScoreBar() { m.updateScoreBar(); }
  void showLevelUp() { m.showLevelUp(); }
  int calculateStar() const { return m.calculateStar(); }
  void BabyReaction() { m.BabyReaction(); }
  void showMouse() { m.showMouse(); }
  void gameOver(int n) { m.gameOver(n); }

  LevelMachinery m;

 protected:
  explicit KitchenLevel(const LevelParams& params) : m(*this, params, *this) {}
};

}  // namespace pannik::machinery
