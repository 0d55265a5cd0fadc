// The canvas blends tinted and translucent text itself: every pixel equals
// what the SDL software renderer gives when it copies the rendered line as a
// texture with the same colour and alpha modulation, over opaque,
// translucent and clear pixels, under a clip and across the canvas's edges.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Canvas.h"

namespace {

constexpr int kW = 96, kH = 40;

std::vector<std::uint32_t> backdrop() {
  // Bands of opaque, translucent and clear pixels, each varied along the row.
  const std::uint32_t bands[] = {0xFF336699, 0x80FFEEDD, 0x00000000, 0xFF000000, 0x10FFFFFF};
  std::vector<std::uint32_t> px(kW * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      px[y * kW + x] = bands[(y / 4) % 5] ^ static_cast<std::uint32_t>(x * 0x030507 & 0xFFFFFF);
  return px;
}

struct Case {
  std::string text;
  platform::Rgba colour;
  double alpha;
  int x, y;
  SDL_Rect clip;
};

// The line as SDL's renderer copies it onto the backdrop.
std::vector<std::uint32_t> sdlCopy(platform::Canvas& canvas, const Case& c, int px) {
  std::vector<std::uint32_t> out = backdrop();
  auto* font =
      static_cast<TTF_Font*>(canvas.fonts().font(canvas.fonts().faceFor(c.text, false), px));
  SDL_Surface* line = TTF_RenderUTF8_Blended(font, c.text.c_str(), SDL_Color{255, 255, 255, 255});
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(out.data(), kW, kH, 32, kW * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, line);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(t, c.colour.r, c.colour.g, c.colour.b);
  SDL_SetTextureAlphaMod(t, static_cast<Uint8>(c.alpha * 255 + 0.5));
  SDL_RenderSetClipRect(r, &c.clip);
  SDL_Rect dst{c.x, c.y, line->w, line->h};
  SDL_RenderCopy(r, t, nullptr, &dst);
  SDL_RenderFlush(r);
  SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
  SDL_FreeSurface(line);
  return out;
}

TEST(RenderTextCopy, MatchesTheSoftwareRenderersCopy) {
  const SDL_Rect all{0, 0, kW, kH};
  const Case cases[] = {
      {"Box 12", {0x20, 0x20, 0x20, 255}, 1, 4, 2, all},
      {"Box 12", {0xF8, 0xF8, 0xF8, 255}, 1, 4, 14, all},
      {"tomato", {0, 0, 0, 255}, 0.5, 10, 6, all},
      {"tomato", {200, 30, 120, 255}, 0.02, 10, 6, all},
      {"tomato", {1, 254, 128, 255}, 0.998, 10, 20, all},
      // Untinted: opaque white goes the renderer's own way, translucent white ours.
      {"Wg", {255, 255, 255, 255}, 1, 30, 3, all},
      {"Wg", {255, 255, 255, 255}, 0.7, 30, 3, all},
      // Cut by a clip, and by each edge of the canvas.
      {"Clipped words", {0x20, 0x20, 0x20, 255}, 1, 2, 8, {20, 10, 30, 6}},
      {"Left edge", {10, 20, 30, 255}, 0.9, -17, 5, all},
      {"Bottom right", {90, 20, 30, 255}, 1, 60, 31, all},
  };
  constexpr double kSize = 13;
  for (const Case& c : cases) {
    platform::Canvas canvas(kW, kH);
    ASSERT_TRUE(canvas.valid()) << canvas.error();
    if (!canvas.fonts().available()) GTEST_SKIP() << "no font: " << canvas.fonts().error();
    canvas.writePixels(backdrop());
    canvas.pushClip({c.clip.x, c.clip.y, c.clip.w, c.clip.h});
    // A fraction of a pixel off, which the copy rounds away.
    platform::Affine at{1, 0, 0, 1, c.x + 0.3, c.y - 0.4};
    canvas.drawText(c.text, {kSize, c.colour, false}, at, c.alpha);
    canvas.popClip();
    const auto expected = sdlCopy(canvas, c, static_cast<int>(std::lround(kSize)));
    const auto got = canvas.readPixels();
    int differ = 0;
    for (std::size_t i = 0; i < got.size(); ++i) differ += got[i] != expected[i];
    EXPECT_EQ(differ, 0) << "'" << c.text << "' colour " << int{c.colour.r} << ","
                         << int{c.colour.g} << "," << int{c.colour.b} << " alpha " << c.alpha
                         << " at " << c.x << "," << c.y;
    EXPECT_NE(expected, backdrop()) << "'" << c.text << "' drew nothing";
  }
}

// The same line drawn in another colour after the first is tinted afresh.
TEST(RenderTextCopy, EachDrawUsesItsOwnColour) {
  platform::Canvas canvas(kW, kH);
  ASSERT_TRUE(canvas.valid()) << canvas.error();
  if (!canvas.fonts().available()) GTEST_SKIP() << "no font: " << canvas.fonts().error();
  const platform::Affine at{1, 0, 0, 1, 2, 2};
  canvas.clear({255, 255, 255, 255});
  canvas.drawText("III", {20, {255, 0, 0, 255}, true}, at);
  canvas.clear({255, 255, 255, 255});
  canvas.drawText("III", {20, {0, 0, 255, 255}, true}, at);
  int blue = 0, red = 0;
  for (std::uint32_t p : canvas.readPixels()) {
    blue += p == 0xFF0000FF;
    red += (p & 0xFFFF) == 0 && (p & 0xFF0000) != 0;
  }
  EXPECT_GT(blue, 10);
  EXPECT_EQ(red, 0);
}

}  // namespace
