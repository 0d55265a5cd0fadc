// Pannik's supermarket level, the busiest one: started from the welcome
// screen, and held still for the benchmarks that change only what they measure.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/code/ModuleLoader.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/script/ObjectPath.h"
#include "engine/script/ScriptRunner.h"
#include "engine/system/SystemServices.h"
#include "games/crumpla/Crumpla.h"
#include "games/crumpla/Registration.h"
#include "games/haybell/Haybell.h"
#include "games/haybell/Registration.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/Registration.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/Registration.h"
#include "games/whiskit/Registration.h"
#include "games/whiskit/Whiskit.h"
#include "games/zorbo/Registration.h"
#include "games/zorbo/Zorbo.h"

namespace bench {

// How to start a game's first level from its welcome screen.
struct PannikLevel1 {
  static void reset() { pannik::Pannik::resetState(); }
  static void registerModule(engine::ModuleRegistrar& r) { pannik::registerModule(r); }
  static constexpr const char* kLevel = "**.@Step1_Pannik";
  static constexpr const char* kStart =
      "tap **.@Welcome_Pannik.BtnPlay\ntap **.@Tutorial_Pannik.btnStart\ntick 60\n"
      "expect exists **.@Step1_Pannik\n";
};
struct HaybellLevel1 {
  static void reset() { haybell::Haybell::resetState(); }
  static void registerModule(engine::ModuleRegistrar& r) { haybell::registerModule(r); }
  static constexpr const char* kLevel = "**.@Step1_Haybell";
  static constexpr const char* kStart =
      "tap **.@Welcome_Haybell.BtnPlay\ntap **.@Tutorial_Haybell.btnStart\ntick 60\n"
      "expect exists **.@Step1_Haybell\n";
};

struct PosylaLevel1 {
  static void reset() { posyla::Posyla::resetState(); }
  static void registerModule(engine::ModuleRegistrar& r) { posyla::registerModule(r); }
  static constexpr const char* kLevel = "**.@Step1_Posyla";
  static constexpr const char* kStart =
      "tap **.@Welcome_Posyla.BtnPlay\ntap **.btnStart\ntick 60\n"
      "expect exists **.@Step1_Posyla\n";
};
// Whiskit's first level is its Step5.
struct WhiskitLevel1 {
  static void reset() { whiskit::Whiskit::resetState(); }
  static void registerModule(engine::ModuleRegistrar& r) { whiskit::registerModule(r); }
  static constexpr const char* kLevel = "**.@Step5_Whiskit";
  static constexpr const char* kStart =
      "tap **.@Welcome_Whiskit.BtnPlay\ntap **.@Tutorial_Whiskit.btnStart\n"
      "until exists **.@Step5_Whiskit within 60\ntick 60\n";
};
struct ZorboLevel1 {
  static void reset() { zorbo::Zorbo::resetState(); }
  static void registerModule(engine::ModuleRegistrar& r) { zorbo::registerModule(r); }
  static constexpr const char* kLevel = "**.@Step1_Zorbo";
  static constexpr const char* kStart =
      "tap **.@Welcome_Zorbo.BtnPlay\ntap **.@Tutorial_Zorbo.btnStart\ntick 60\n"
      "expect exists **.@Step1_Zorbo\n";
};
struct CrumplaLevel1 {
  static void reset() { crumpla::Crumpla::resetState(); }
  static void registerModule(engine::ModuleRegistrar& r) { crumpla::registerModule(r); }
  static constexpr const char* kLevel = "**.@Step1_Crumpla";
  static constexpr const char* kStart =
      "tap **.@Welcome_Crumpla.BtnPlay\ntap **.@Tutorial_Crumpla.btnStart\ntick 60\n"
      "expect exists **.@Step1_Crumpla\n";
};

// The game installed on the stage and its first level started.
template <class Game>
struct StartedLevel {
  static engine::RuntimeOptions quiet() {
    engine::RuntimeOptions options;
    options.echoConsole = false;
    return options;
  }
  static engine::SystemSettings headless() {
    engine::SystemSettings settings;
    settings.headless = true;
    settings.appDir = std::filesystem::temp_directory_path().string();
    settings.storageDir = settings.appDir;
    return settings;
  }
  engine::Runtime rt{quiet()};
  std::unique_ptr<engine::SystemServices> services =
      engine::SystemServices::create(headless(), [](const std::string&) {});
  engine::SystemServices::Installation installed{*services};
  std::shared_ptr<engine::DisplayObject> game;
  std::weak_ptr<engine::DisplayObject> step;  // the level, while it lives
  std::string error;

  StartedLevel() {
    Game::reset();
    engine::ModuleRegistrar registrar;
    Game::registerModule(registrar);
    auto install =
        engine::installModule(registrar, engine::LoaderContext::childOf(rt.rootDomain()));
    game = std::dynamic_pointer_cast<engine::DisplayObject>(install.content);
    error = install.error;
    if (!game) return;
    rt.stage().addChild(game);
    rt.tick();
    engine::ScriptRunner runner(rt);
    auto result = runner.run(Game::kStart);
    if (!result.ok()) {
      error = result.lines.front();
      game->removeFromParent();
      game.reset();
      return;
    }
    if (auto* found = find(Game::kLevel))
      step = std::dynamic_pointer_cast<engine::DisplayObject>(found->strongRef());
  }
  // The level is still being played: it has not left the stage.
  bool inPlay() const {
    auto s = step.lock();
    return s && s->stage();
  }
  ~StartedLevel() {
    if (game) game->removeFromParent();
    Game::reset();
  }

  // The object at a script path (as `tap` names them), or null.
  engine::DisplayObject* find(const std::string& path) {
    engine::ObjectPath parsed;
    std::string why;
    if (!engine::ObjectPath::parse(path, parsed, why)) return nullptr;
    return parsed.resolve(rt.stage());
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
