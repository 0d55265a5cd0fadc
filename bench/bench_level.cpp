// One tick, and one tick plus one render, of each game's first level:
// Pannik's supermarket (the busiest: shelves of pickable objects, the
// trolley, the bubble and the game bar), Haybell's morning with its two
// characters, props and bubbles, and the first levels of the other four.
// A level's clock runs out after a few thousand ticks; a benchmark that
// outlives it starts the level again (untimed), so every timed tick is a tick
// of the level in play.

#include <benchmark/benchmark.h>

#include "engine/render/Renderer.h"
#include "platform/render/Canvas.h"
#include "supermarket.h"

namespace {

using bench::CrumplaLevel1;
using bench::HaybellLevel1;
using bench::PannikLevel1;
using bench::PosylaLevel1;
using bench::WhiskitLevel1;
using bench::ZorboLevel1;
template <class Game>
using BusiestLevel = bench::StartedLevel<Game>;

// Starts the level again, untimed, once it has ended; false when it cannot start.
template <class Game>
bool keepInPlay(benchmark::State& state, std::unique_ptr<BusiestLevel<Game>>& level,
                int& restarts) {
  if (level && level->inPlay()) return true;
  state.PauseTiming();
  level.reset();
  level = std::make_unique<BusiestLevel<Game>>();
  ++restarts;
  state.ResumeTiming();
  if (level->inPlay()) return true;
  state.SkipWithError(level->error.empty() ? "the level is not in play" : level->error.c_str());
  return false;
}

template <class Game>
void BM_TickBusiestLevel(benchmark::State& state) {
  std::unique_ptr<BusiestLevel<Game>> level;
  int restarts = -1;
  for (auto _ : state) {
    if (!keepInPlay(state, level, restarts)) break;
    level->rt.tick();
  }
  state.counters["restarts"] = restarts;
}
BENCHMARK(BM_TickBusiestLevel<PannikLevel1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickBusiestLevel<HaybellLevel1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickBusiestLevel<PosylaLevel1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickBusiestLevel<WhiskitLevel1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickBusiestLevel<ZorboLevel1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickBusiestLevel<CrumplaLevel1>)->Unit(benchmark::kMicrosecond);

template <class Game>
void BM_TickAndRenderBusiestLevel(benchmark::State& state) {
  std::unique_ptr<BusiestLevel<Game>> level;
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
BENCHMARK(BM_TickAndRenderBusiestLevel<PannikLevel1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickAndRenderBusiestLevel<HaybellLevel1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickAndRenderBusiestLevel<PosylaLevel1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickAndRenderBusiestLevel<WhiskitLevel1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickAndRenderBusiestLevel<ZorboLevel1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickAndRenderBusiestLevel<CrumplaLevel1>)->Unit(benchmark::kMicrosecond);

}  // namespace
