#include "platform/render/Blend.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace platform::blend {

namespace {
// Four pixels at a time, each channel in a 16-bit lane of its own.
using Pixels4 = std::uint32_t __attribute__((vector_size(16)));
using Lanes8 = std::uint16_t __attribute__((vector_size(16)));

// x / 255 rounding down, for 0 <= x <= 255 * 255, on the two 16-bit halves
// of a word at once (red and blue, or alpha and green): neither half
// carries into the other.
constexpr std::uint32_t div255Pair(std::uint32_t x) {
  return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// A premultiplied colour over a pixel, keeping `inva` / 255 of the pixel: a
// clear colour adds nothing to the whole pixel, an opaque one keeps nothing
// of it.
inline std::uint32_t over(std::uint32_t pixel, std::uint32_t colour, std::uint32_t inva) {
  const std::uint32_t ag =
      div255Pair(((pixel >> 8) & 0x00FF00FFu) * inva) + ((colour >> 8) & 0x00FF00FFu);
  const std::uint32_t rb = div255Pair((pixel & 0x00FF00FFu) * inva) + (colour & 0x00FF00FFu);
  return (ag << 8) | rb;
}

// The same on four pixels; `inva` holds each pixel's share twice, once per
// half of its word.
inline Pixels4 over(Pixels4 pixel, Pixels4 colour, Lanes8 inva) {
  const Pixels4 mask = Pixels4{} + 0x00FF00FFu;
  Lanes8 ag = reinterpret_cast<Lanes8>((pixel >> 8) & mask) * inva;
  Lanes8 rb = reinterpret_cast<Lanes8>(pixel & mask) * inva;
  ag = (ag + 1 + (ag >> 8)) >> 8;
  rb = (rb + 1 + (rb >> 8)) >> 8;
  return ((reinterpret_cast<Pixels4>(ag) + ((colour >> 8) & mask)) << 8) |
         (reinterpret_cast<Pixels4>(rb) + (colour & mask));
}

Pixels4 load(const std::uint32_t* p) {
  Pixels4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
void store(std::uint32_t* p, Pixels4 v) {
  std::memcpy(p, &v, sizeof v);
}
}  // namespace

void fill(std::uint32_t* first, std::size_t stride, int w, int h, Rgba c) {
  if (w <= 0 || h <= 0) return;
  const std::size_t n = static_cast<std::size_t>(w);
  if (c.a == 255) {
    const std::uint32_t argb =
        (0xFFu << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
    // The C library's wide fill is tuned to the processor it runs on, two
    // or three times the speed of a plain loop on long rows; a short row
    // (an outline's side) costs less than the call.
    constexpr std::size_t kShort = 8;
    for (int y = 0; y < h; ++y, first += stride) {
      if (n <= kShort || sizeof(wchar_t) != sizeof(std::uint32_t))
        std::fill(first, first + n, argb);
      else
        std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(argb), n);
    }
    return;
  }
  const std::uint32_t a = c.a, inva = 255 - a;
  const std::uint32_t r = c.r * a / 255, g = c.g * a / 255, b = c.b * a / 255;
  const std::uint32_t colour = (a << 24) | (r << 16) | (g << 8) | b;
  const Pixels4 colours = Pixels4{} + colour;
  const Lanes8 share = Lanes8{} + static_cast<std::uint16_t>(inva);
  for (int y = 0; y < h; ++y, first += stride) {
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) store(first + i, over(load(first + i), colours, share));
    for (; i < n; ++i) first[i] = over(first[i], colour, inva);
  }
}

std::vector<Span> opaqueSpans(const std::uint32_t* argb, int width, int height) {
  std::vector<Span> spans(static_cast<std::size_t>(std::max(0, height)));
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = argb + static_cast<std::size_t>(y) * width;
    int begin = 0, end = width;
    while (begin < width && (row[begin] >> 24) == 0) ++begin;
    while (end > begin && (row[end - 1] >> 24) == 0) --end;
    spans[y] = {begin, end};
  }
  return spans;
}

void premultiply(const std::uint32_t* src, std::uint32_t* out, std::size_t n, Rgba mod) {
  const bool colour = (mod.r & mod.g & mod.b) != 0xFF, opacity = mod.a != 0xFF;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t s = src[i];
    std::uint32_t sa = s >> 24, sr = (s >> 16) & 0xFF, sg = (s >> 8) & 0xFF, sb = s & 0xFF;
    if (colour) sr = sr * mod.r / 255, sg = sg * mod.g / 255, sb = sb * mod.b / 255;
    if (opacity) sa = sa * mod.a / 255;
    if (sa < 255) sr = sr * sa / 255, sg = sg * sa / 255, sb = sb * sa / 255;
    out[i] = (sa << 24) | (sr << 16) | (sg << 8) | sb;
  }
}

void overRow(std::uint32_t* dst, const std::uint32_t* src, int n) {
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const Pixels4 s = load(src + i), inva = 255 - (s >> 24);
    store(dst + i, over(load(dst + i), s, reinterpret_cast<Lanes8>(inva | (inva << 16))));
  }
  for (; i < n; ++i) dst[i] = over(dst[i], src[i], 255 - (src[i] >> 24));
}

}  // namespace platform::blend
