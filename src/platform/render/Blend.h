#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/Types.h"

// The canvas's own pixel loops over 0xAARRGGBB words. Each gives exactly the
// pixels the SDL software renderer gives for the same drawing: colour
// premultiplied by alpha, then source-over, every product divided by 255
// rounding down.
namespace platform::blend {

// A rectangle of w x h pixels from `first`, rows `stride` words apart: set
// when opaque, else blended.
void fill(std::uint32_t* first, std::size_t stride, int w, int h, Rgba c);

// Where an image has texels that are not wholly transparent: per row, the
// columns [begin, end) between the first and the last of them (empty rows
// have begin == end).
struct Span {
  int begin = 0, end = 0;
};
std::vector<Span> opaqueSpans(const std::uint32_t* argb, int width, int height);

// Texels of a white image through a colour and an opacity (`mod`: each
// channel of a texel scaled by mod's, its alpha by mod.a), premultiplied by
// their alpha, as the renderer copies a texture with colour or alpha
// modulation and blending.
void premultiply(const std::uint32_t* src, std::uint32_t* out, std::size_t n, Rgba mod);
// Premultiplied texels (from premultiply) over a row of pixels.
void overRow(std::uint32_t* dst, const std::uint32_t* premultiplied, int n);

}  // namespace platform::blend
