// One tick plus one render of the busiest levels: Pannik's supermarket, with
// its shelves of pickable objects, the trolley, the bubble and the game bar,
// and Haybell's morning with its two characters, props and bubbles.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/code/ModuleLoader.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptRunner.h"
#include "engine/system/SystemServices.h"
#include "games/haybell/Haybell.h"
#include "games/haybell/Registration.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/Registration.h"
#include "platform/render/Canvas.h"

namespace {

struct PannikLevel1 {
  static void reset() { pannik::Pannik::resetState(); }
  static void registerModule(engine::ModuleRegistrar& r) { pannik::registerModule(r); }
  static constexpr const char* kStart =
      "tap **.@Welcome_Pannik.BtnPlay\ntap **.@Tutorial_Pannik.btnStart\ntick 60\n"
      "expect exists **.@Step1_Pannik\n";
};
struct HaybellLevel1 {
  static void reset() { haybell::Haybell::resetState(); }
  static void registerModule(engine::ModuleRegistrar& r) { haybell::registerModule(r); }
  // Its first request open, the bubble at its gate.
  static constexpr const char* kStart =
      "tap **.@Welcome_Haybell.BtnPlay\ntap **.@Tutorial_Haybell.btnStart\ntick 60\n"
      "expect exists **.@Step1_Haybell\n";
};

// The game installed on the stage and its first level started.
template <class Game>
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
    }
  }
  ~BusiestLevel() {
    if (game) game->removeFromParent();
    Game::reset();
  }
};

template <class Game>
void BM_TickBusiestLevel(benchmark::State& state) {
  BusiestLevel<Game> level;
  if (!level.game) return state.SkipWithError(level.error.c_str());
  for (auto _ : state) level.rt.tick();
}
BENCHMARK(BM_TickBusiestLevel<PannikLevel1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickBusiestLevel<HaybellLevel1>)->Unit(benchmark::kMicrosecond);

template <class Game>
void BM_TickAndRenderBusiestLevel(benchmark::State& state) {
  BusiestLevel<Game> level;
  if (!level.game) return state.SkipWithError(level.error.c_str());
  platform::Canvas canvas(800, 480);
  engine::Renderer renderer(canvas);
  for (auto _ : state) {
    level.rt.tick();
    renderer.renderStage(level.rt.stage());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TickAndRenderBusiestLevel<PannikLevel1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickAndRenderBusiestLevel<HaybellLevel1>)->Unit(benchmark::kMicrosecond);

}  // namespace
