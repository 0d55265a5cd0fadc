/*
 * Checks BitmapData as a pixel store, its PNG encoding and image decoding, and the ways its pixels
 * reach a picture: drawing a display object into a bitmap, rendering a Bitmap on the stage, and
 * writing the stage to a file. Pixels are 0xAARRGGBB values; exact comparisons are used for stored
 * pixels and near() for most drawn ones. The helpers with "Claiming" in their names build image
 * headers by hand, so that sizes can be declared without any picture behind them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Snapshot.h"
#include "render_support.h"
#include "support/Headless.h"

using namespace engine;
using namespace render_test;

namespace {

TEST(RenderBitmapData, PixelsFillAndCopy) {
  Runtime rt(support::quietOptions());
  BitmapData bd(10, 10, true, 0x00000000);
  EXPECT_EQ(bd.getPixel32(3, 3), 0u);
  bd.setPixel32(3, 3, 0x80112233);
  EXPECT_EQ(bd.getPixel32(3, 3), 0x80112233u);
  EXPECT_EQ(bd.getPixel(3, 3), 0x112233u);
  // Reading outside the bitmap gives 0 instead of failing.
  EXPECT_EQ(bd.getPixel32(-1, 3), 0u);
  bd.setPixel32(10, 10, 0xFFFFFFFF);  // outside: ignored

  // Covers x 2 to 5 and y 2 to 4; the four reads below test the last pixel inside and the first
  // ones outside.
  bd.fillRect({2, 2, 4, 3}, 0xFF00FF00);
  EXPECT_EQ(bd.getPixel32(2, 2), 0xFF00FF00u);
  EXPECT_EQ(bd.getPixel32(5, 4), 0xFF00FF00u);
  EXPECT_EQ(bd.getPixel32(6, 4), 0u);
  EXPECT_EQ(bd.getPixel32(5, 5), 0u);
  // Starting at -5 with a size of 7, only rows and columns 0 and 1 are hit, so the green pixel at
  // (2, 2) survives.
  bd.fillRect({-5, -5, 7, 7}, 0xFFFF0000);  // clipped to the bitmap
  EXPECT_EQ(bd.getPixel32(0, 0), 0xFFFF0000u);
  EXPECT_EQ(bd.getPixel32(2, 2), 0xFF00FF00u);

  // Overlapping copy within one bitmap reads the pixels as they were.
  BitmapData strip(5, 1, true, 0);
  for (int x = 0; x < 5; ++x) strip.setPixel32(x, 0, 0xFF000000u + x);
  // Copying left to right in place would smear pixel 0 over the whole strip; the right result is
  // 0, 0, 1, 2, 3 in the low bytes.
  strip.copyPixels(strip, {0, 0, 4, 1}, {1, 0});
  for (int x = 1; x < 5; ++x) EXPECT_EQ(strip.getPixel32(x, 0), 0xFF000000u + x - 1);

  // Copies clip against both bitmaps.
  BitmapData dst(4, 4, true, 0);
  // Target pixel (x, y) comes from source (x + 1, y - 2), as source column 0 would land at x = -1
  // and is dropped.
  dst.copyPixels(bd, {0, 0, 10, 10}, {-1, 2});
  EXPECT_EQ(dst.getPixel32(0, 2), bd.getPixel32(1, 0));
  EXPECT_EQ(dst.getPixel32(3, 3), bd.getPixel32(4, 1));

  // Without transparency the alpha is forced to FF, both for the initial fill and for later
  // writes.
  BitmapData opaque(2, 2, false, 0x00123456);
  EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF123456u);
  opaque.setPixel32(1, 1, 0x00ABCDEF);
  EXPECT_EQ(opaque.getPixel32(1, 1), 0xFFABCDEFu);

  auto copy = bd.clone();
  EXPECT_EQ(copy->pixels(), bd.pixels());
  // Changing the clone must leave the source alone, which proves that the two do not share pixels.
  copy->setPixel32(0, 0, 0);
  EXPECT_NE(copy->pixels(), bd.pixels());

  // A side of 0 is refused, and so is one of 9000, past the limit of 8191.
  EXPECT_THROW(BitmapData(0, 10), std::invalid_argument);
  EXPECT_THROW(BitmapData(9000, 1), std::invalid_argument);
}

TEST(RenderBitmapData, PngRoundTripAndBadBytes) {
  Runtime rt(support::quietOptions());
  BitmapData bd(7, 5, true, 0x00000000);
  bd.fillRect({0, 0, 3, 5}, 0xFFFF0000);
  // A half-transparent pixel must come back exactly, so its colour may not be altered by its alpha
  // on the way.
  bd.setPixel32(6, 4, 0x7F00FF00);
  bd.setPixel32(5, 0, 0xFF0000FF);
  std::string error;
  auto png = bd.encodePng(&error);
  ASSERT_FALSE(png.empty()) << error;
  EXPECT_EQ(png[1], 'P');
  auto back = BitmapData::decode(png, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->width(), 7);
  EXPECT_EQ(back->height(), 5);
  EXPECT_EQ(back->pixels(), bd.pixels());

  // Every channel's difference from its left neighbour, wrapping both ways.
  BitmapData noise(61, 9, true, 0);
  // A fixed seed gives the same noise on every run. The unsigned arithmetic wraps, and alpha
  // varies along with the colours.
  std::uint32_t seed = 99;
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x)
      noise.setPixel32(x, y, seed = seed * 1664525u + 1013904223u);
  auto noisePng = noise.encodePng(&error);
  auto noiseBack = BitmapData::decode(noisePng, &error);
  ASSERT_TRUE(noiseBack) << error;
  EXPECT_EQ(noiseBack->pixels(), noise.pixels());

  std::vector<std::uint8_t> garbage = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
  error.clear();
  EXPECT_EQ(BitmapData::decode(garbage, &error), nullptr);
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_EQ(BitmapData::decode({}, &error), nullptr);
  EXPECT_FALSE(error.empty());
  // A truncated PNG fails too.
  std::vector<std::uint8_t> cut(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  EXPECT_EQ(BitmapData::decode(cut, &error), nullptr);
}

namespace {
// Writes the lowest bytes of v, highest first: 8192 in four bytes is 00 00 20 00.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The first bytes of an image file up to where its size is declared, and a
// few bytes of nothing after: enough for a decoder to allocate the picture.
std::vector<std::uint8_t> pngClaiming(std::uint32_t w, std::uint32_t h) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The header chunk's data length: two sizes of 4 bytes each and the first five bytes appended
  // after them. The remaining four zeros stand where the checksum goes.
  putBigEndian(out, 13, 4);
  out.insert(out.end(), {'I', 'H', 'D', 'R'});
  putBigEndian(out, w, 4);
  putBigEndian(out, h, 4);
  out.insert(out.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
  out.resize(100, 0);
  return out;
}
std::vector<std::uint8_t> jpegClaiming(std::uint16_t w, std::uint16_t h) {
  std::vector<std::uint8_t> out = {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 11, 8};
  // A JPEG frame header gives the height before the width, the reverse of the parameter order.
  putBigEndian(out, h, 2);
  putBigEndian(out, w, 2);
  out.insert(out.end(), {1, 1, 0x11, 0});
  out.resize(100, 0);
  return out;
}
// A GIF declares one size for its screen and another for each frame, so the two widths can be set
// apart; both heights are 1.
std::vector<std::uint8_t> gifClaiming(std::uint16_t screenW, std::uint16_t frameW) {
  std::vector<std::uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
  // GIF numbers put the low byte first: 8192 is 00 20.
  auto le = [&](std::uint16_t v) {
    out.insert(out.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
  };
  le(screenW), le(1), out.insert(out.end(), {0, 0, 0});
  out.insert(out.end(), {0x21, 0xF9, 4, 0, 0, 0, 0, 0});  // a graphic control extension
  out.push_back(0x2C), le(0), le(0), le(frameW), le(1), out.push_back(0);
  out.insert(out.end(), {2, 0, 0x3B});  // no data, then the trailer
  out.resize(100, 0);
  return out;
}
}  // namespace

// The size an image declares is checked before it is decoded: a few bytes
// claiming a picture just past the bitmap bounds (8191 a side, 16777215
// pixels in all) are refused with that size, never allocated.
TEST(RenderBitmapData, ImageSizePastTheBoundIsRefusedFromItsHeader) {
  Runtime rt(support::quietOptions());
  // The cases sit just past each limit: 8192 is one over the longest side, and 4096 x 4096 =
  // 16777216 is one pixel over the total although both sides are allowed.
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::string size;
  } cases[] = {
      {"PNG one pixel too wide", pngClaiming(8192, 1), "8192x1"},
      {"PNG one pixel too many", pngClaiming(4096, 4096), "4096x4096"},
      {"PNG of 30000 x 30000", pngClaiming(30000, 30000), "30000x30000"},
      {"JPEG one pixel too tall", jpegClaiming(1, 8192), "1x8192"},
      {"GIF screen one pixel too wide", gifClaiming(8192, 1), "8192x1"},
      {"GIF frame one pixel too wide on a small screen", gifClaiming(10, 8192), "8192x1"},
  };
  for (auto& c : cases) {
    std::string error;
    EXPECT_EQ(BitmapData::decode(c.bytes, &error), nullptr) << c.what;
    // The message must name the offending size, which for the last GIF is the frame's and not the
    // screen's.
    EXPECT_NE(error.find("image of " + c.size + " pixels, past the bound"), std::string::npos)
        << c.what << ": " << error;
  }
  // Within the bounds, the same headers reach the decoder, which finds no pixels.
  std::string error;
  EXPECT_EQ(BitmapData::decode(pngClaiming(8191, 1), &error), nullptr);
  EXPECT_EQ(error.find("past the bound"), std::string::npos) << error;
}

TEST(RenderBitmapData, DrawUsesTheSourcesOwnSpace) {
  Runtime rt(support::quietOptions());
  auto holder = make<Sprite>();
  holder->setX(1000), holder->setRotation(30), holder->setAlpha(0.2);  // all ignored
  auto inner = box(0, 0, 10, 10, 0xFF0000);
  inner->setX(2);
  holder->addChild(inner);
  rt.stage().addChild(holder);

  BitmapData bd(40, 40, false, 0xFFFFFFFF);
  // The matrix moves by 5 and the child's own x adds 2, so the red box spans x 7 to 16 and y 5 to
  // 14.
  bd.draw(*holder, Matrix::translation(5, 5));
  EXPECT_TRUE(near(bd.getPixel32(12, 10), 0xFF0000));
  EXPECT_TRUE(near(bd.getPixel32(5, 10), 0xFFFFFF));  // the child's x of 2 applies
  EXPECT_EQ(bd.getPixel32(12, 10) >> 24, 0xFFu);

  // A clip rectangle limits what changes.
  BitmapData clipped(40, 40, true, 0);
  // Doubled, the box spans x 4 to 23, so (15, 8) would be red but for the clip, which ends at x =
  // 10.
  clipped.draw(*holder, Matrix::compose(0, 0, 2, 2, 0), Rectangle{0, 0, 10, 40});
  EXPECT_TRUE(near(clipped.getPixel32(8, 8), 0xFF0000));
  EXPECT_EQ(clipped.getPixel32(15, 8), 0u);
}

TEST(RenderBitmap, ShowsItsPixelsScaledAndMirrored) {
  Runtime rt(support::quietOptions());
  // The bitmap data is shared with the Bitmap, so the later setPixel32 on it changes what is
  // shown.
  auto data = std::make_shared<BitmapData>(2, 1, true, 0);
  data->setPixel32(0, 0, 0xFFFF0000);
  data->setPixel32(1, 0, 0xFF0000FF);
  auto bmp = make<Bitmap>(data);
  EXPECT_EQ(bmp->ownBounds(), (Rectangle{0, 0, 2, 1}));
  // Hits are tested in the bitmap's own pixels, where x runs from 0 to 2 whatever the scale.
  EXPECT_TRUE(bmp->hitsOwnDrawing({1.5, 0.5}));
  EXPECT_FALSE(bmp->hitsOwnDrawing({2.5, 0.5}));
  EXPECT_EQ(bmp->asInteractive(), nullptr);
  bmp->setScaleX(20), bmp->setScaleY(20);
  rt.stage().addChild(bmp);
  EXPECT_DOUBLE_EQ(bmp->width(), 40);

  platform::Canvas canvas(100, 40);
  canvas.clear({255, 255, 255, 255});
  Renderer(canvas).render(rt.stage(), Matrix{});
  EXPECT_TRUE(near(canvas.pixel(10, 10), 0xFF0000));
  EXPECT_TRUE(near(canvas.pixel(30, 10), 0x0000FF));
  EXPECT_TRUE(near(canvas.pixel(50, 10), 0xFFFFFF));

  // Mirrored about x = 80: blue now on the left.
  bmp->setX(80), bmp->setScaleX(-20);
  canvas.clear({255, 255, 255, 255});
  Renderer(canvas).render(rt.stage(), Matrix{});
  // At scale -20 from x = 80, source column 0 covers x 60 to 80 and column 1 covers 40 to 60.
  EXPECT_TRUE(near(canvas.pixel(50, 10), 0x0000FF));
  EXPECT_TRUE(near(canvas.pixel(70, 10), 0xFF0000));

  // Changed pixels show on the next render.
  data->setPixel32(1, 0, 0xFF00FF00);
  canvas.clear({255, 255, 255, 255});
  Renderer(canvas).render(rt.stage(), Matrix{});
  EXPECT_TRUE(near(canvas.pixel(50, 10), 0x00FF00));

  // Half-transparent pixels blend.
  bmp->setAlpha(0.5);
  canvas.clear({255, 255, 255, 255});
  Renderer(canvas).render(rt.stage(), Matrix{});
  // Red at half strength over white keeps red at 255 and brings green and blue to about 128, or
  // 0x80. The canvas has to be cleared to white first for this to hold.
  EXPECT_TRUE(near(canvas.pixel(70, 10), 0xFF8080, 12));
}

TEST(RenderSnapshot, WritesAReadablePng) {
  Runtime rt(support::quietOptions());
  auto b = box(100, 100, 50, 50, 0xFF0000);
  rt.stage().addChild(b);
  // The process id keeps test processes running at the same time from overwriting each other's
  // picture.
  auto path = std::filesystem::temp_directory_path() /
              ("tovi_render_shot_" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(writeStagePng(rt.stage(), path.string(), &error)) << error;
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  // Removed before the checks, so that a failing one leaves no file behind.
  std::filesystem::remove(path);
  auto shot = BitmapData::decode(bytes, &error);
  ASSERT_TRUE(shot) << error;
  EXPECT_EQ(shot->width(), rt.stage().stageWidth());
  EXPECT_EQ(shot->height(), rt.stage().stageHeight());
  EXPECT_TRUE(near(shot->getPixel32(125, 125), 0xFF0000));
  // Where the stage is empty, the picture is opaque white.
  EXPECT_EQ(shot->getPixel32(10, 10), 0xFFFFFFFFu);

  // Shots in a row reuse one canvas: each shows only the stage as it is then.
  StageSnapshots shots;
  // The box's centre moves from x = 125 to x = 325, and 325 - dx is the place it is not at. On the
  // second shot that is 125, which would still be red if the first picture were left on the
  // canvas.
  for (int dx : {0, 200}) {
    b->setX(dx);
    ASSERT_TRUE(shots.write(rt.stage(), path.string(), &error)) << error;
    std::ifstream again(path, std::ios::binary);
    std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(again)),
                                  std::istreambuf_iterator<char>());
    auto picture = BitmapData::decode(png, &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_TRUE(near(picture->getPixel32(125 + dx, 125), 0xFF0000));
    EXPECT_EQ(picture->getPixel32(325 - dx, 125), 0xFFFFFFFFu);
  }
  std::filesystem::remove(path);

  error.clear();
  // A missing directory makes the write return false with a message.
  EXPECT_FALSE(writeStagePng(rt.stage(), "/nonexistent-dir/x/shot.png", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
