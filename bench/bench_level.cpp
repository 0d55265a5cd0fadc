// One tick plus one render of the busiest level: Pannik's supermarket, with
// its shelves of pickable objects, the trolley, the bubble and the game bar.
// The level's clock runs out after a few thousand ticks; a benchmark that
// outlives it starts the level again (untimed), so every timed tick is a tick
// of the level in play.

#include <benchmark/benchmark.h>

#include "engine/render/Renderer.h"
#include "platform/render/Canvas.h"
#include "supermarket.h"

namespace {

using BusiestLevel = bench::StartedSupermarket;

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
