#include "engine/render/RepaintAreas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Pixels of anti-aliased edges, rounding and minimum stroke widths outside an area.
constexpr double kMargin = 2;
// Merging two rectangles is worth it when their union adds at most this many pixels.
constexpr long kSlack = 32 * 32;

using platform::PixelRect;

long area(const PixelRect& r) {
  return static_cast<long>(r.w) * r.h;
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

long overlap(const PixelRect& a, const PixelRect& b) {
  long w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  long h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// Pixels the union repaints that neither rectangle needs.
long growth(const PixelRect& a, const PixelRect& b) {
  return area(unite(a, b)) - area(a) - area(b) + overlap(a, b);
}

std::optional<PixelRect> toPixels(const Rectangle& r, const PixelRect& bounds) {
  if (!(r.width > 0 && r.height > 0)) return std::nullopt;
  auto clampTo = [](double v, int lo, int hi) {
    return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
  };
  int x0 = clampTo(std::floor(r.x - kMargin), bounds.x, bounds.x + bounds.w);
  int y0 = clampTo(std::floor(r.y - kMargin), bounds.y, bounds.y + bounds.h);
  int x1 = clampTo(std::ceil(r.right() + kMargin), bounds.x, bounds.x + bounds.w);
  int y1 = clampTo(std::ceil(r.bottom() + kMargin), bounds.y, bounds.y + bounds.h);
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::vector<PixelRect> repaintAreas(const std::vector<Rectangle>& areas, const Matrix& toCanvas,
                                    PixelRect bounds, std::size_t maxAreas) {
  std::vector<PixelRect> out;
  maxAreas = std::max<std::size_t>(1, maxAreas);
  for (const Rectangle& a : areas) {
    auto px = toPixels(toCanvas.applyBounds(a), bounds);
    if (!px) continue;
    PixelRect r = *px;
    // Fold in every rectangle that is cheaper to repaint together with this one.
    for (bool merged = true; merged;) {
      merged = false;
      for (std::size_t i = 0; i < out.size(); ++i) {
        if (growth(out[i], r) <= kSlack) {
          r = unite(out[i], r);
          out.erase(out.begin() + static_cast<long>(i));
          merged = true;
          break;
        }
      }
    }
    out.push_back(r);
    if (out.size() <= maxAreas) continue;
    // Too many: merge the pair whose union adds the fewest pixels.
    std::size_t bi = 0, bj = 1;
    long best = std::numeric_limits<long>::max();
    for (std::size_t i = 0; i < out.size(); ++i)
      for (std::size_t j = i + 1; j < out.size(); ++j)
        if (long g = growth(out[i], out[j]); g < best) best = g, bi = i, bj = j;
    out[bi] = unite(out[bi], out[bj]);
    out.erase(out.begin() + static_cast<long>(bj));
  }
  return out;
}

}  // namespace engine
