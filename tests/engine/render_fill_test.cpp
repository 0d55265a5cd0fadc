// The canvas fills rectangles itself: every pixel equals what the SDL
// software renderer's own rectangle fill gives, opaque or blended, over
// opaque and translucent pixels, under a clip.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/Canvas.h"

namespace {

constexpr int kW = 64, kH = 4;

// Pixels of a row per (background, colour) case, filled by SDL itself.
std::vector<std::uint32_t> sdlFill(const std::vector<std::uint32_t>& start, platform::Rgba c,
                                   SDL_Rect clip, SDL_Rect rect) {
  std::vector<std::uint32_t> px = start;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(px.data(), kW, kH, 32, kW * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(r, &clip);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(r, &rect);
  SDL_RenderFlush(r);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
  return px;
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
      platform::Canvas canvas(kW, kH);
      ASSERT_TRUE(canvas.valid()) << canvas.error();
      canvas.writePixels(start);
      canvas.pushClip({clip.x, clip.y, clip.w, clip.h});
      canvas.fillRect(rect.x, rect.y, rect.w, rect.h, c);
      canvas.popClip();
      auto expected = sdlFill(start, c, clip, rect);
      auto got = canvas.readPixels();
      for (std::size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i], expected[i]) << "alpha " << a << ", colour " << int{c.r} << ","
                                       << int{c.g} << "," << int{c.b} << ", pixel " << i;
      }
    }
  }
}

}  // namespace
