// One tick plus one render of the busiest level: Pannik's supermarket, with
// its shelves of pickable objects, the trolley, the bubble and the game bar.

#include <benchmark/benchmark.h>

#include "engine/render/Renderer.h"
#include "platform/render/Canvas.h"
#include "supermarket.h"

namespace {

using BusiestLevel = bench::StartedSupermarket;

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
