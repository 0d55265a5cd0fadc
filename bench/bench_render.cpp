/*
 * Times full renders of a stage of coloured boxes, with and without captions, at growing counts
 * and under a mask, next to SDL's software renderer drawing the same boxes. One seeded generator
 * feeds both sides, so the compared benchmarks get the same rectangles, colours and captions.
 * Stages, fonts and textures are made before the timed loops. Each loop ends by passing a pixel to
 * DoNotOptimize, which keeps the drawing from being discarded as unused.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "platform/render/Canvas.h"

namespace {

using namespace engine;

// The canvas and the SDL surfaces share this size, so both sides fill the same number of pixels.
constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kBoxes = 300;

// x and y are the top left corner in pixels; color is 0xRRGGBB with the top byte zero.
struct Box {
  int x, y, w, h;
  std::uint32_t color;
};

// The same deterministic scatter of boxes for both benchmarks.
std::vector<Box> boxes(int count = kBoxes) {
  std::vector<Box> out;
  std::uint32_t seed = 12345;
  // A linear congruential generator: unsigned arithmetic wraps modulo 2^32, so a fixed seed gives
  // the same boxes on each run. The low bits of such a generator repeat after short periods, which
  // is why the uses below shift them away.
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (int i = 0; i < count; ++i) {
    // The top four bits give 0 to 15, so widths run from 40 to 100 in steps of 4; the top three
    // give 0 to 7, so heights run from 24 to 52.
    int w = 40 + static_cast<int>(next() >> 28) * 4, h = 24 + static_cast<int>(next() >> 29) * 4;
    // The remainder keeps a box inside the frame: at width 100, x is at most 699 and the right
    // edge at most 799.
    int x = static_cast<int>((next() >> 8) % (kWidth - w));
    int y = static_cast<int>((next() >> 8) % (kHeight - h));
    // The shift leaves 24 bits of colour, and the OR lifts each channel to at least 0x40, so no
    // box is close to black.
    out.push_back({x, y, w, h, (next() >> 8) | 0x404040});
  }
  return out;
}

// Captions repeat after forty: box 39 is "Box 39" and box 40 is "Box 0" again. BM_SdlSameFrame
// makes its forty textures to match, so the two numbers must change together.
std::string caption(int i) {
  std::string c = "Box ";
  c += std::to_string(i % 40);
  return c;
}

// Boxes are added in list order with their index as caption number, the order and numbering the
// SDL loop uses too.
void fillStage(Runtime& rt, int count, bool captions = true) {
  int i = 0;
  for (const Box& b : boxes(count)) {
    auto s = make<Sprite>();
    s->setLook(PlaceholderLook{{0, 0, static_cast<double>(b.w), static_cast<double>(b.h)},
                               b.color & 0xFFFFFF,
                               captions ? caption(i) : ""});
    ++i;
    s->setX(b.x), s->setY(b.y);
    rt.stage().addChild(s);
  }
}

// Turns the console echo off so that runtime messages do not mix with the benchmark's output.
RuntimeOptions quiet() {
  RuntimeOptions options;
  options.echoConsole = false;
  return options;
}

// A full render of the boxes: the 300 beside SDL's own software renderer
// drawing the same frame below, then 1,000, 10,000 and 100,000, whose time
// per object should stay flat.
void BM_RenderStage(benchmark::State& state, bool captions) {
  Runtime rt(quiet());
  const int count = static_cast<int>(state.range(0));
  fillStage(rt, count, captions);
  platform::Canvas canvas(kWidth, kHeight);
  Renderer renderer(canvas);
  for (auto _ : state) {
    renderer.renderStage(rt.stage());
    benchmark::DoNotOptimize(canvas.pixel(0, 0));
  }
  state.counters["objects"] = renderer.objectsDrawn();
  // The invariant rate is count times iterations per second, and inverting it gives time per
  // object: 300 boxes in 600 microseconds show as 2 microseconds.
  state.counters["per_object"] = benchmark::Counter(
      count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_RenderStage, captioned, true)
    ->Arg(kBoxes)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
// The same boxes without their captions: what the captions cost.
BENCHMARK_CAPTURE(BM_RenderStage, uncaptioned, false)->Arg(kBoxes)->Unit(benchmark::kMicrosecond);

// The captioned boxes under a picture of 700 x 450 seen through a circle,
// as a transition overlay shows one, and through a turned box.
void BM_RenderMasked(benchmark::State& state, bool circle) {
  Runtime rt(quiet());
  fillStage(rt, kBoxes);
  auto picture = make<Bitmap>(std::make_shared<BitmapData>(700, 450, true, 0xFF2060A0));
  // Centres the picture in the 800 x 480 frame: it covers 50 to 750 across and 15 to 465 down.
  picture->setX(50), picture->setY(15);
  auto mask = make<Sprite>();
  mask->graphics().beginFill(0xFFFFFF);
  if (circle) {
    mask->graphics().drawCircle(0, 0, 200);
  } else {
    // Drawn around its own origin so that the rotation turns it about its centre. Its corners lie
    // about 212 pixels out, so at the frame's centre the turned box stays within the picture, as
    // does the circle of radius 200.
    mask->graphics().drawRect(-150, -150, 300, 300);
    mask->setRotation(30);
  }
  mask->setX(400), mask->setY(240);
  rt.stage().addChild(picture);
  rt.stage().addChild(mask);
  picture->setMask(mask);
  platform::Canvas canvas(kWidth, kHeight);
  Renderer renderer(canvas);
  for (auto _ : state) {
    renderer.renderStage(rt.stage());
    benchmark::DoNotOptimize(canvas.pixel(0, 0));
  }
}
BENCHMARK_CAPTURE(BM_RenderMasked, circle, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderMasked, turnedBox, false)->Unit(benchmark::kMicrosecond);

// Lets unique_ptr release a texture through SDL_DestroyTexture, since SDL textures cannot be
// deleted.
struct TextureFree {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

// The reference: SDL's own software renderer drawing the same frame as
// BM_RenderStage/300 through its own calls: the black clear, the white
// stage, each box's fill and darker outline, and its caption copied,
// tinted, from a texture made once per caption.
void BM_SdlSameFrame(benchmark::State& state) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  platform::FontLibrary fonts;
  auto* font = static_cast<TTF_Font*>(fonts.font(platform::FontLibrary::Face::Sans, 11));
  if (!font) {
    state.SkipWithError("no font");
    return;
  }
  std::vector<std::unique_ptr<SDL_Texture, TextureFree>> captions;
  std::vector<SDL_Rect> sizes;
  for (int i = 0; i < 40; ++i) {
    // The text is rendered in white because the colour modulation below multiplies: white times
    // the ink gives exactly the ink.
    SDL_Surface* line =
        TTF_RenderUTF8_Blended(font, caption(i).c_str(), SDL_Color{255, 255, 255, 255});
    captions.emplace_back(SDL_CreateTextureFromSurface(r, line));
    sizes.push_back({0, 0, line->w, line->h});
    SDL_FreeSurface(line);
  }
  auto list = boxes();
  auto set = [&](std::uint32_t rgb) {
    SDL_SetRenderDrawColor(r, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255);
  };
  for (auto _ : state) {
    set(0x000000);
    SDL_RenderClear(r);
    set(0xFFFFFF);
    SDL_Rect all{0, 0, kWidth, kHeight};
    SDL_RenderFillRect(r, &all);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Box& b = list[i];
      const std::uint32_t c = b.color & 0xFFFFFF;
      set(c);
      SDL_Rect rect{b.x, b.y, b.w, b.h};
      SDL_RenderFillRect(r, &rect);
      set(((c >> 16 & 0xFF) * 6 / 10) << 16 | ((c >> 8 & 0xFF) * 6 / 10) << 8 |
          (c & 0xFF) * 6 / 10);
      // The outline uses each channel at six tenths, in integer arithmetic: 0x80 is 128, which
      // becomes 76, or 0x4C.
      SDL_RenderDrawRect(r, &rect);
      // Weighted brightness from 0 to 255 picks the ink: a box of 0x404040 has 64 and gets light
      // text, one of 0xFFFFFF has 255 and gets dark text.
      const double lum = 0.299 * (c >> 16) + 0.587 * ((c >> 8) & 0xFF) + 0.114 * (c & 0xFF);
      SDL_Texture* t = captions[i % 40].get();
      const Uint8 ink = lum > 110 ? 0x20 : 0xF8;
      SDL_SetTextureColorMod(t, ink, ink, ink);
      // A caption larger than its box gets a negative offset when centred: 50 pixels on a box of
      // 40 start 5 to the left. The clip cuts off what sticks out.
      SDL_RenderSetClipRect(r, &rect);
      const SDL_Rect& size = sizes[i % 40];
      SDL_Rect at{b.x + (b.w - size.w) / 2, b.y + (b.h - size.h) / 2, size.w, size.h};
      SDL_RenderCopy(r, t, nullptr, &at);
      // Without this reset the next box would be drawn through this box's clip.
      SDL_RenderSetClipRect(r, nullptr);
    }
    // SDL may queue draw calls, so the flush makes the drawing happen inside the timed iteration
    // and before the pixel is read.
    SDL_RenderFlush(r);
    benchmark::DoNotOptimize(static_cast<Uint32*>(surface->pixels)[0]);
  }
  // The textures belong to the renderer and the renderer draws into the surface, so they are
  // released in that order.
  captions.clear();
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_SdlSameFrame)->Unit(benchmark::kMicrosecond);

// The same boxes as SDL's bare rectangle fills: no outlines, no captions.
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
    // As in BM_SdlSameFrame, queued fills must be carried out within the iteration they are timed
    // in.
    SDL_RenderFlush(r);
    benchmark::DoNotOptimize(static_cast<Uint32*>(surface->pixels)[0]);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_BareSdlFill)->Unit(benchmark::kMicrosecond);

}  // namespace
