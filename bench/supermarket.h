// Pannik's supermarket level, the busiest one: started from the welcome
// screen, and held still for the benchmarks that change only what they measure.
#pragma once

#include <memory>
#include <string>

#include "engine/display/MovieClip.h"
#include "engine/script/ScriptRunner.h"
#include "support/GameHarness.h"
#include "support/GameTables.h"

namespace bench {

// How to start a game's first level from its welcome screen.
struct PannikLevel1 : support::PannikTable {
  static constexpr const char* kLevel = "**.@Step1_Pannik";
  static constexpr const char* kStart =
      "tap **.@Welcome_Pannik.BtnPlay\ntap **.@Tutorial_Pannik.btnStart\ntick 60\n"
      "expect exists **.@Step1_Pannik\n";
};
struct HaybellLevel1 : support::HaybellTable {
  static constexpr const char* kLevel = "**.@Step1_Haybell";
  static constexpr const char* kStart =
      "tap **.@Welcome_Haybell.BtnPlay\ntap **.@Tutorial_Haybell.btnStart\ntick 60\n"
      "expect exists **.@Step1_Haybell\n";
};

struct PosylaLevel1 : support::PosylaTable {
  static constexpr const char* kLevel = "**.@Step1_Posyla";
  static constexpr const char* kStart =
      "tap **.@Welcome_Posyla.BtnPlay\ntap **.btnStart\ntick 60\n"
      "expect exists **.@Step1_Posyla\n";
};
// Whiskit's first level is its Step5.
struct WhiskitLevel1 : support::WhiskitTable {
  static constexpr const char* kLevel = "**.@Step5_Whiskit";
  static constexpr const char* kStart =
      "tap **.@Welcome_Whiskit.BtnPlay\ntap **.@Tutorial_Whiskit.btnStart\n"
      "until exists **.@Step5_Whiskit within 60\ntick 60\n";
};
struct ZorboLevel1 : support::ZorboTable {
  static constexpr const char* kLevel = "**.@Step1_Zorbo";
  static constexpr const char* kStart =
      "tap **.@Welcome_Zorbo.BtnPlay\ntap **.@Tutorial_Zorbo.btnStart\ntick 60\n"
      "expect exists **.@Step1_Zorbo\n";
};
struct CrumplaLevel1 : support::CrumplaTable {
  static constexpr const char* kLevel = "**.@Step1_Crumpla";
  static constexpr const char* kStart =
      "tap **.@Welcome_Crumpla.BtnPlay\ntap **.@Tutorial_Crumpla.btnStart\ntick 60\n"
      "expect exists **.@Step1_Crumpla\n";
};

// The game installed on the stage and its first level started.
template <class Level1>
struct StartedLevel : support::HeadlessGame<Level1> {
  engine::Runtime& rt = this->rt_;
  std::weak_ptr<engine::DisplayObject> step;  // the level, while it lives
  std::string error;

  StartedLevel() {
    error = this->putGame();
    if (!this->game) return;
    rt.tick();
    engine::ScriptRunner runner(rt);
    auto result = runner.run(Level1::kStart);
    if (!result.ok()) {
      error = result.lines.front();
      this->game->removeFromParent();
      this->game.reset();
      return;
    }
    if (auto* found = this->find(Level1::kLevel))
      step = std::dynamic_pointer_cast<engine::DisplayObject>(found->strongRef());
  }
  // The level is still being played: it has not left the stage.
  bool inPlay() const {
    auto s = step.lock();
    return s && s->stage();
  }
};

using StartedSupermarket = StartedLevel<PannikLevel1>;

// The started level held: the game counts as paused (its clock and its level
// logic stand still) and every clip is stopped, so nothing changes on its own
// and the level cannot end while a benchmark runs.
struct HeldSupermarket : StartedSupermarket {
  static void stopAll(engine::DisplayObject& o) {
    if (auto* clip = o.asMovieClip()) clip->stop();
    if (auto* c = o.asContainer())
      for (auto& child : c->children()) stopAll(*child);
  }

  HeldSupermarket() {
    if (!game) return;
    pannik::Pannik::Paused = true;
    stopAll(rt.stage());
    rt.ticks(2);
  }
};

}  // namespace bench
