// Drawing far larger than the canvas (a huge text size, a huge scale) shows
// what lands on the canvas, and no step of it makes a picture of the whole:
// under the sanitizer build such a picture is an allocation-size report.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/Canvas.h"

namespace {

using platform::Affine;
using platform::Canvas;
using platform::Rgba;

constexpr int kW = 64, kH = 48;
constexpr Rgba kRed{255, 0, 0, 255};

bool reddish(std::uint32_t argb) {
  return (argb >> 24) > 200 && ((argb >> 16) & 0xFF) > 200 && ((argb >> 8) & 0xFF) < 60;
}

Affine rotation(double degrees, double tx, double ty) {
  double r = degrees * M_PI / 180, c = std::cos(r), s = std::sin(r);
  return Affine{c, s, -s, c, tx, ty};
}

}  // namespace

TEST(RenderFar, TextFarLargerThanTheCanvasDrawsThePartOnIt) {
  // A full block, so the middle of the text is ink.
  const char* block = "\xE2\x96\x88";
  for (double size : {8000.0, 1e6}) {
    for (double degrees : {0.0, 30.0}) {
      SCOPED_TRACE(testing::Message() << "size " << size << ", rotated " << degrees);
      Canvas canvas(kW, kH);
      ASSERT_TRUE(canvas.valid()) << canvas.error();
      if (!canvas.fonts().available()) GTEST_SKIP() << "no font";
      platform::TextStyle style{size, kRed, false};
      // The middle of the text's box lands on the middle of the canvas.
      canvas.drawText(block, style, rotation(degrees, kW / 2.0, kH / 2.0), 1, 0.5, 0.5);
      // Turned, a text whose every texel covers more than 64 pixels is not drawn at all.
      if (degrees != 0 && size > 64 * 512) continue;
      EXPECT_TRUE(reddish(canvas.pixel(kW / 2, kH / 2)))
          << std::hex << canvas.pixel(kW / 2, kH / 2);
    }
  }
}

TEST(RenderFar, ImageScaledFarPastTheCanvasDrawsThePartOnIt) {
  // Left half red, right half blue; scaled a hundred thousand times, the
  // border between them lands in the middle of the canvas.
  std::vector<std::uint32_t> px = {0xFFFF0000, 0xFF0000FF, 0xFFFF0000, 0xFF0000FF};
  platform::PixelSource source{px.data(), 2, 2};
  const double s = 1e5;
  Canvas canvas(kW, kH);
  ASSERT_TRUE(canvas.valid()) << canvas.error();
  canvas.drawImage(source, Affine{s, 0, 0, s, kW / 2.0 - s, kH / 2.0 - s});
  EXPECT_EQ(canvas.pixel(kW / 2 - 1, kH / 2), 0xFFFF0000u);
  EXPECT_EQ(canvas.pixel(kW / 2, kH / 2), 0xFF0000FFu);
  EXPECT_EQ(canvas.pixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(canvas.pixel(kW - 1, kH - 1), 0xFF0000FFu);
}

// An outline a billion times larger than the canvas: its edges far off are
// not drawn, the one crossing the canvas is, and no coordinate overflows.
TEST(RenderFar, OutlineFarPastTheCanvasDrawsItsEdgesOnIt) {
  Canvas canvas(kW, kH);
  ASSERT_TRUE(canvas.valid()) << canvas.error();
  canvas.strokeRect(-2e9, 10, 4e9, 1e9, kRed);
  EXPECT_EQ(canvas.pixel(5, 10), 0xFFFF0000u);
  EXPECT_EQ(canvas.pixel(5, 11), 0u);
  canvas.strokeRect(-1e300, -1e300, 1e301, 1e301, kRed);
  canvas.strokeRect(std::nan(""), 0, 5, 5, kRed);
  EXPECT_EQ(canvas.pixel(5, 11), 0u);
}
