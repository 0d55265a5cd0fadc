// One tick plus one render of the busiest level: Pannik's supermarket, with
// its shelves of pickable objects, the trolley, the bubble and the game bar.
// The level's clock runs out after a few thousand ticks; a benchmark that
// outlives it starts the level again (untimed), so every timed tick is a tick
// of the level in play.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/code/ModuleLoader.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/script/ObjectPath.h"
#include "engine/script/ScriptRunner.h"
#include "engine/system/SystemServices.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/Registration.h"
#include "platform/render/Canvas.h"

namespace {

// Pannik installed on the stage and its first level started.
struct BusiestLevel {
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
  std::weak_ptr<engine::DisplayObject> step;
  std::string error;

  BusiestLevel() {
    pannik::Pannik::resetState();
    engine::ModuleRegistrar registrar;
    pannik::registerModule(registrar);
    auto install =
        engine::installModule(registrar, engine::LoaderContext::childOf(rt.rootDomain()));
    game = std::dynamic_pointer_cast<engine::DisplayObject>(install.content);
    error = install.error;
    if (!game) return;
    rt.stage().addChild(game);
    rt.tick();
    engine::ScriptRunner runner(rt);
    auto result = runner.run(
        "tap **.@Welcome_Pannik.BtnPlay\ntap **.@Tutorial_Pannik.btnStart\ntick 60\n"
        "expect exists **.@Step1_Pannik\n");
    if (!result.ok()) {
      error = result.lines.front();
      game->removeFromParent();
      game.reset();
      return;
    }
    engine::ObjectPath path;
    engine::ObjectPath::parse("**.@Step1_Pannik", path, error);
    if (auto* found = path.resolve(rt.stage()))
      step = std::dynamic_pointer_cast<engine::DisplayObject>(found->strongRef());
  }
  // The level is still being played: it has not left the stage.
  bool inPlay() const {
    auto s = step.lock();
    return s && s->stage();
  }
  ~BusiestLevel() {
    if (game) game->removeFromParent();
    pannik::Pannik::resetState();
  }
};

// Starts the level again, untimed, once it has ended; false when it cannot start.
bool keepInPlay(benchmark::State& state, std::unique_ptr<BusiestLevel>& level, int& restarts) {
  if (level && level->inPlay()) return true;
  state.PauseTiming();
  level.reset();
  level = std::make_unique<BusiestLevel>();
  ++restarts;
  state.ResumeTiming();
  if (level->inPlay()) return true;
  state.SkipWithError(level->error.empty() ? "the level is not in play" : level->error.c_str());
  return false;
}

void BM_TickBusiestLevel(benchmark::State& state) {
  std::unique_ptr<BusiestLevel> level;
  int restarts = -1;
  for (auto _ : state) {
    if (!keepInPlay(state, level, restarts)) break;
    level->rt.tick();
  }
  state.counters["restarts"] = restarts;
}
BENCHMARK(BM_TickBusiestLevel)->Unit(benchmark::kMicrosecond);

void BM_TickAndRenderBusiestLevel(benchmark::State& state) {
  std::unique_ptr<BusiestLevel> level;
  int restarts = -1;
  platform::Canvas canvas(800, 480);
  engine::Renderer renderer(canvas);
  for (auto _ : state) {
    if (!keepInPlay(state, level, restarts)) break;
    level->rt.tick();
    renderer.renderStage(level->rt.stage());
    benchmark::ClobberMemory();
  }
  state.counters["restarts"] = restarts;
}
BENCHMARK(BM_TickAndRenderBusiestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
