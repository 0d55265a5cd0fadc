// Drawing only what changed, on Pannik's supermarket level held still: one
// tick plus the render of the changes while one clip moves, the same with
// nothing changing, and the full render of the same frame for comparison.
#include <benchmark/benchmark.h>

#include "engine/render/Renderer.h"
#include "platform/render/Canvas.h"
#include "supermarket.h"

namespace {

// One tick and the render of its changes; returns the pixels repainted.
long tickAndDrawChanges(bench::HeldSupermarket& level, engine::Renderer& renderer) {
  level.rt.tick();
  long pixels = 0;
  for (const auto& r : renderer.renderStageChanges(level.rt.stage())) pixels += long{r.w} * r.h;
  benchmark::ClobberMemory();
  return pixels;
}

// Pixels repainted per iteration, as a counter.
void countRepainted(benchmark::State& state, long pixels) {
  state.counters["px/frame"] =
      benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}

void BM_SupermarketOneClipMoves(benchmark::State& state) {
  bench::HeldSupermarket level;
  if (!level.game) return state.SkipWithError(level.error.c_str());
  engine::DisplayObject* baby = level.find("**.@Step1_Pannik.baby");
  if (!baby) return state.SkipWithError("no baby on the level");
  platform::Canvas canvas(800, 480);
  engine::Renderer renderer(canvas);
  renderer.renderStageChanges(level.rt.stage());
  const double x = baby->x();
  long pixels = 0, step = 0;
  for (auto _ : state) {
    baby->setX(x + static_cast<double>(step++ % 8));  // a clip walking to and fro
    pixels += tickAndDrawChanges(level, renderer);
  }
  countRepainted(state, pixels);
}
BENCHMARK(BM_SupermarketOneClipMoves)->Unit(benchmark::kMicrosecond);

void BM_SupermarketNothingChanges(benchmark::State& state) {
  bench::HeldSupermarket level;
  if (!level.game) return state.SkipWithError(level.error.c_str());
  platform::Canvas canvas(800, 480);
  engine::Renderer renderer(canvas);
  renderer.renderStageChanges(level.rt.stage());
  long pixels = 0;
  for (auto _ : state) pixels += tickAndDrawChanges(level, renderer);
  countRepainted(state, pixels);
}
BENCHMARK(BM_SupermarketNothingChanges)->Unit(benchmark::kMicrosecond);

void BM_SupermarketFullRender(benchmark::State& state) {
  bench::HeldSupermarket level;
  if (!level.game) return state.SkipWithError(level.error.c_str());
  platform::Canvas canvas(800, 480);
  engine::Renderer renderer(canvas);
  for (auto _ : state) {
    renderer.renderStage(level.rt.stage());
    benchmark::DoNotOptimize(canvas.pixel(0, 0));
  }
  state.counters["objects"] = renderer.objectsDrawn();
}
BENCHMARK(BM_SupermarketFullRender)->Unit(benchmark::kMicrosecond);

}  // namespace
