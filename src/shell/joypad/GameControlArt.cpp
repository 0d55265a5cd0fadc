#include "shell/joypad/GameControlArt.h"

#include <cmath>
#include <cstdint>

#include "engine/display/BitmapData.h"

namespace shell {

namespace {

constexpr int kCircle = 128;  // at (0, 0)
constexpr int kCross = 120;   // at (128, 0)
constexpr int kDot = 56;      // at (0, 128)

// Paints the pixels of a ring (or a disc when inner is 0) centred in a box.
void ring(engine::BitmapData& bd, int left, int top, int size, double inner, std::uint32_t argb) {
  double c = size / 2.0, outer = size / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      double d = std::hypot(x + 0.5 - c, y + 0.5 - c);
      if (d <= outer && d >= inner) bd.setPixel32(left + x, top + y, argb);
    }
}

void paintCross(engine::BitmapData& bd, int left, int top) {
  const int arm = kCross / 3;
  const std::uint32_t fill = 0xB0404040, edge = 0xC0FFFFFF;
  bd.fillRect({double(left + arm), double(top), double(arm), double(kCross)}, edge);
  bd.fillRect({double(left), double(top + arm), double(kCross), double(arm)}, edge);
  bd.fillRect({double(left + arm + 2), double(top + 2), double(arm - 4), double(kCross - 4)}, fill);
  bd.fillRect({double(left + 2), double(top + arm + 2), double(kCross - 4), double(arm - 4)}, fill);
}

}  // namespace

std::shared_ptr<engine::BitmapData> gamecontrol_png() {
  auto bd = std::make_shared<engine::BitmapData>(256, 192, true, 0);
  ring(*bd, 0, 0, kCircle, 0, 0x60404040);
  ring(*bd, 0, 0, kCircle, kCircle / 2.0 - 3, 0xC0FFFFFF);
  paintCross(*bd, 128, 0);
  ring(*bd, 0, 128, kDot, 0, 0xC0F0F0F0);
  ring(*bd, 0, 128, kDot, kDot / 2.0 - 2, 0xE0505050);
  return bd;
}

const std::string& gamecontrol_xml() {
  static const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<TextureAtlas imagePath="gamecontrol.png">
  <SubTexture name="circle" x="0" y="0" width="128" height="128"/>
  <SubTexture name="cross" x="128" y="0" width="120" height="120"/>
  <SubTexture name="dot" x="0" y="128" width="56" height="56"/>
</TextureAtlas>
)";
  return xml;
}

}  // namespace shell
