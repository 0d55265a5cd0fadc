#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/display/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "platform/render/Canvas.h"

namespace render_test {

inline int red(std::uint32_t p) {
  return (p >> 16) & 0xFF;
}
inline int green(std::uint32_t p) {
  return (p >> 8) & 0xFF;
}
inline int blue(std::uint32_t p) {
  return p & 0xFF;
}

// True when the pixel is within `tolerance` per channel of 0xRRGGBB.
inline bool near(std::uint32_t pixel, std::uint32_t rgb, int tolerance = 8) {
  return std::abs(red(pixel) - red(rgb)) <= tolerance &&
         std::abs(green(pixel) - green(rgb)) <= tolerance &&
         std::abs(blue(pixel) - blue(rgb)) <= tolerance;
}

// A sprite drawing a placeholder box (no caption) in its own space.
inline std::shared_ptr<engine::Sprite> box(double x, double y, double w, double h,
                                           std::uint32_t color) {
  auto s = engine::make<engine::Sprite>();
  s->setLook(engine::PlaceholderLook{{x, y, w, h}, color, ""});
  return s;
}

}  // namespace render_test
