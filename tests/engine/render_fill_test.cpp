// The canvas fills rectangles and outlines them itself: every pixel equals
// what the SDL software renderer's own rectangle fills give, opaque or
// blended, over opaque and translucent pixels, under a clip.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/Canvas.h"

namespace {

constexpr int kW = 64, kH = 4;

// The pixels SDL's software renderer leaves after `draw` on `start`, with the
// colour's blend mode and the clip set.
template <class Draw>
std::vector<std::uint32_t> sdlDraw(const std::vector<std::uint32_t>& start, platform::Rgba c,
                                   SDL_Rect clip, Draw draw) {
  std::vector<std::uint32_t> px = start;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(px.data(), kW, kH, 32, kW * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(r, &clip);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  draw(r);
  SDL_RenderFlush(r);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
  return px;
}

// The pixels the canvas leaves after `draw` on `start` under the clip
// (none when the canvas cannot be made).
template <class Draw>
std::vector<std::uint32_t> canvasDraw(const std::vector<std::uint32_t>& start, SDL_Rect clip,
                                      Draw draw) {
  platform::Canvas canvas(kW, kH);
  if (!canvas.valid()) return {};
  canvas.writePixels(start);
  canvas.pushClip({clip.x, clip.y, clip.w, clip.h});
  draw(canvas);
  canvas.popClip();
  return canvas.readPixels();
}

std::vector<std::uint32_t> sdlFill(const std::vector<std::uint32_t>& start, platform::Rgba c,
                                   SDL_Rect clip, SDL_Rect rect) {
  return sdlDraw(start, c, clip, [&](SDL_Renderer* r) { SDL_RenderFillRect(r, &rect); });
}

// The outline as the renderer draws its four edges.
std::vector<std::uint32_t> sdlOutline(const std::vector<std::uint32_t>& start, platform::Rgba c,
                                      SDL_Rect clip, SDL_Rect rect) {
  const int x1 = rect.x + rect.w, y1 = rect.y + rect.h;
  SDL_Rect edges[4] = {{rect.x, rect.y, rect.w, 1},
                       {rect.x, y1 - 1, rect.w, 1},
                       {rect.x, rect.y + 1, 1, rect.h - 2},
                       {x1 - 1, rect.y + 1, 1, rect.h - 2}};
  return sdlDraw(start, c, clip, [&](SDL_Renderer* r) {
    SDL_RenderFillRects(r, edges, rect.h > 2 ? 4 : rect.h == 2 ? 2 : 1);
  });
}

TEST(RenderFill, MatchesTheSoftwareRenderersFillForEveryAlpha) {
  // Each row of the target starts with its own backdrop: opaque, translucent, clear.
  std::vector<std::uint32_t> start(kW * kH);
  const std::uint32_t rows[kH] = {0xFF336699, 0x80FFEEDD, 0x00000000, 0xFF000000};
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      start[y * kW + x] = rows[y] ^ static_cast<std::uint32_t>(x * 0x030507);
  const platform::Rgba colours[] = {
      {255, 255, 255, 0}, {0, 0, 0, 0}, {200, 30, 120, 0}, {1, 254, 128, 0}};
  const SDL_Rect clip{3, 0, 50, 3};
  const SDL_Rect rect{1, 1, 60, 3};
  for (const platform::Rgba& base : colours) {
    for (int a = 1; a <= 255; ++a) {
      platform::Rgba c = base;
      c.a = static_cast<std::uint8_t>(a);
      auto got = canvasDraw(start, clip, [&](platform::Canvas& canvas) {
        canvas.fillRect(rect.x, rect.y, rect.w, rect.h, c);
      });
      auto expected = sdlFill(start, c, clip, rect);
      ASSERT_EQ(got.size(), expected.size());
      for (std::size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i], expected[i]) << "alpha " << a << ", colour " << int{c.r} << ","
                                       << int{c.g} << "," << int{c.b} << ", pixel " << i;
      }
    }
  }
}

TEST(RenderFill, OutlinesMatchTheSoftwareRenderersEdges) {
  std::vector<std::uint32_t> start(kW * kH);
  for (int i = 0; i < kW * kH; ++i)
    start[i] = (i % 3 ? 0xFF336699 : 0x80FFEEDD) ^ static_cast<std::uint32_t>(i * 0x030507);
  const SDL_Rect all{0, 0, kW, kH};
  // Thin ones whose edges meet or overlap, and ones cut by the clip or the target's edges.
  const SDL_Rect rects[] = {{2, 0, 10, 4}, {20, 1, 1, 3},  {24, 0, 5, 2},
                            {30, 2, 6, 1}, {40, -1, 8, 6}, {58, 1, 9, 2}};
  for (const SDL_Rect& rect : rects) {
    for (const SDL_Rect& clip : {all, SDL_Rect{5, 1, 50, 2}}) {
      for (std::uint8_t a : {std::uint8_t{255}, std::uint8_t{128}, std::uint8_t{7}}) {
        const platform::Rgba c{200, 30, 120, a};
        auto got = canvasDraw(start, clip, [&](platform::Canvas& canvas) {
          canvas.strokeRect(rect.x, rect.y, rect.w, rect.h, c);
        });
        EXPECT_EQ(got, sdlOutline(start, c, clip, rect))
            << "rect " << rect.x << "," << rect.y << " " << rect.w << "x" << rect.h << ", clip "
            << clip.x << "," << clip.w << ", alpha " << int{a};
      }
    }
  }
}

}  // namespace
