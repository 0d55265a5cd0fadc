#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/display/BitmapData.h"
#include "support/Headless.h"

using namespace engine;

namespace {

std::vector<std::uint8_t> fixture(const std::string& name) {
  std::ifstream in(std::string(TOVI_FIXTURE_DIR) + "/gif/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), {}};
}

void putLittleEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t v) {
  bytes[at] = static_cast<std::uint8_t>(v);
  bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// palette.gif: 8 x 6, interlaced, four colours (red, green, blue, white) at
// index (x + y) % 4, index 3 transparent.
TEST(RenderGif, FirstFrameWithItsPaletteTransparencyAndInterlacedRows) {
  Runtime rt(support::quietOptions());
  std::string error;
  auto bitmap = BitmapData::decode(fixture("palette.gif"), &error);
  ASSERT_NE(bitmap, nullptr) << error;
  ASSERT_EQ(bitmap->width(), 8);
  ASSERT_EQ(bitmap->height(), 6);
  const std::uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x00000000};
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(bitmap->getPixel32(x, y), colours[(x + y) % 4]) << x << "," << y;
}

// frames.gif: a 10 x 10 screen; frame 1 is 4 x 4 at (2, 3) with its own two
// colours by row; frame 2 paints the whole screen red; frame 3 claims
// 65535 x 65535 pixels and holds nothing. Only frame 1 is read.
TEST(RenderGif, OnlyTheFirstFrameIsReadOntoTheLogicalScreen) {
  Runtime rt(support::quietOptions());
  std::string error;
  auto bitmap = BitmapData::decode(fixture("frames.gif"), &error);
  ASSERT_NE(bitmap, nullptr) << error;
  ASSERT_EQ(bitmap->width(), 10);
  ASSERT_EQ(bitmap->height(), 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      bool inFrame = x >= 2 && x < 6 && y >= 3 && y < 7;
      std::uint32_t expected = !inFrame ? 0 : (y - 3) % 2 ? 0xFF445566 : 0xFF112233;
      EXPECT_EQ(bitmap->getPixel32(x, y), expected) << x << "," << y;
    }
}

TEST(RenderGif, DamagedOrOversizedGifsAreRefusedWithTheReason) {
  Runtime rt(support::quietOptions());
  const auto good = fixture("palette.gif");
  // The screen descriptor (bytes 6 to 9) and the first frame's descriptor
  // (after the 12-byte colour table and the 8-byte control extension).
  const std::size_t frameSize = 13 + 12 + 8 + 5;
  auto screen = [&](std::uint16_t w, std::uint16_t h) {
    auto bytes = good;
    putLittleEndian(bytes, 6, w), putLittleEndian(bytes, 8, h);
    return bytes;
  };
  auto frame = [&](std::uint16_t w, std::uint16_t h) {
    auto bytes = good;
    putLittleEndian(bytes, frameSize, w), putLittleEndian(bytes, frameSize + 2, h);
    return bytes;
  };
  std::vector<std::uint8_t> noImage(good.begin(), good.begin() + 13 + 12);
  noImage.push_back(0x3B);
  // No global table, and the frame has none of its own.
  std::vector<std::uint8_t> noColours(good.begin(), good.begin() + 13);
  noColours[10] &= 0x7F;
  noColours.insert(noColours.end(), good.begin() + 13 + 12, good.end());
  std::vector<std::uint8_t> garbage = {'G', 'I', 'F', '8', '9', 'a', 4, 0, 4, 0};
  for (int i = 0; i < 200; ++i) garbage.push_back(static_cast<std::uint8_t>(i * 37 + 11));
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::string reason;
  } cases[] = {
      {"a screen one pixel too wide", screen(8192, 1), "image of 8192x1 pixels, past the bound"},
      {"a screen of 4096 x 4096", screen(4096, 4096), "image of 4096x4096 pixels, past the bound"},
      {"a screen of 65535 x 65535", screen(65535, 65535), "image of 65535x65535 pixels"},
      {"a screen of nothing", screen(0, 6), "image of 0x6 pixels, past the bound"},
      {"a frame of 8192 rows", frame(8, 8192), "image of 8x8192 pixels, past the bound"},
      {"a frame of 65535 x 65535", frame(65535, 65535), "image of 65535x65535 pixels"},
      {"a GIF without a frame", noImage, "a GIF without an image"},
      {"a GIF without colours", noColours, "a GIF without a colour table"},
      {"garbage after the header", garbage, "cannot decode image: "},
      {"the signature alone", {'G', 'I', 'F', '8', '9', 'a'}, "a GIF without its screen"},
      {"a near signature", {'G', 'I', 'F', '8', '8', 'a', 1, 0, 1, 0}, "not a PNG, JPEG or GIF"},
  };
  for (auto& c : cases) {
    std::string error;
    EXPECT_EQ(BitmapData::decode(c.bytes, &error), nullptr) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
  // Cut anywhere before the end of its pixels, the image is refused with a reason.
  for (std::size_t n = 0; n + 2 < good.size(); ++n) {
    std::string error;
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<long>(n));
    EXPECT_EQ(BitmapData::decode(cut, &error), nullptr) << "cut at " << n;
    EXPECT_FALSE(error.empty()) << "cut at " << n;
  }
  // Nothing is read after the first frame, the trailer included.
  std::vector<std::uint8_t> noTrailer(good.begin(), good.end() - 1);
  EXPECT_NE(BitmapData::decode(noTrailer), nullptr);
}

}  // namespace
