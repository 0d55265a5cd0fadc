#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "platform/render/Canvas.h"

namespace {

using namespace engine;

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kBoxes = 300;

struct Box {
  int x, y, w, h;
  std::uint32_t color;
};

// The same deterministic scatter of boxes for both benchmarks.
std::vector<Box> boxes(int count = kBoxes) {
  std::vector<Box> out;
  std::uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (int i = 0; i < count; ++i) {
    int w = 40 + static_cast<int>(next() >> 28) * 4, h = 24 + static_cast<int>(next() >> 29) * 4;
    int x = static_cast<int>((next() >> 8) % (kWidth - w));
    int y = static_cast<int>((next() >> 8) % (kHeight - h));
    out.push_back({x, y, w, h, (next() >> 8) | 0x404040});
  }
  return out;
}

std::string caption(int i) {
  std::string c = "Box ";
  c += std::to_string(i % 40);
  return c;
}

void fillStage(Runtime& rt, int count) {
  int i = 0;
  for (const Box& b : boxes(count)) {
    auto s = make<Sprite>();
    s->setLook(PlaceholderLook{{0, 0, static_cast<double>(b.w), static_cast<double>(b.h)},
                               b.color & 0xFFFFFF,
                               caption(i++)});
    s->setX(b.x), s->setY(b.y);
    rt.stage().addChild(s);
  }
}

RuntimeOptions quiet() {
  RuntimeOptions options;
  options.echoConsole = false;
  return options;
}

// A full render of the boxes: the 300 beside the bare fill below, then
// 1,000, 10,000 and 100,000, whose time per object should stay flat.
void BM_RenderStage(benchmark::State& state) {
  Runtime rt(quiet());
  const int count = static_cast<int>(state.range(0));
  fillStage(rt, count);
  platform::Canvas canvas(kWidth, kHeight);
  Renderer renderer(canvas);
  for (auto _ : state) {
    renderer.renderStage(rt.stage());
    benchmark::DoNotOptimize(canvas.pixel(0, 0));
  }
  state.counters["objects"] = renderer.objectsDrawn();
  state.counters["per_object"] = benchmark::Counter(
      count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RenderStage)
    ->Arg(kBoxes)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// The floor: the same boxes as bare software-renderer rectangle fills.
void BM_BareSdlFill(benchmark::State& state) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  auto list = boxes();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_Rect all{0, 0, kWidth, kHeight};
    SDL_RenderFillRect(r, &all);
    for (const Box& b : list) {
      SDL_SetRenderDrawColor(r, (b.color >> 16) & 0xFF, (b.color >> 8) & 0xFF, b.color & 0xFF, 255);
      SDL_Rect rect{b.x, b.y, b.w, b.h};
      SDL_RenderFillRect(r, &rect);
    }
    SDL_RenderFlush(r);
    benchmark::DoNotOptimize(static_cast<Uint32*>(surface->pixels)[0]);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_BareSdlFill)->Unit(benchmark::kMicrosecond);

}  // namespace
