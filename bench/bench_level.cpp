// One tick plus one render of the busiest level: Pannik's supermarket, with
// its shelves of pickable objects, the trolley, the bubble and the game bar.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/code/ModuleLoader.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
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
    }
  }
  ~BusiestLevel() {
    if (game) game->removeFromParent();
    pannik::Pannik::resetState();
  }
};

void BM_TickBusiestLevel(benchmark::State& state) {
  BusiestLevel level;
  if (!level.game) return state.SkipWithError(level.error.c_str());
  for (auto _ : state) level.rt.tick();
}
BENCHMARK(BM_TickBusiestLevel)->Unit(benchmark::kMicrosecond);

void BM_TickAndRenderBusiestLevel(benchmark::State& state) {
  BusiestLevel level;
  if (!level.game) return state.SkipWithError(level.error.c_str());
  platform::Canvas canvas(800, 480);
  engine::Renderer renderer(canvas);
  for (auto _ : state) {
    level.rt.tick();
    renderer.renderStage(level.rt.stage());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TickAndRenderBusiestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
