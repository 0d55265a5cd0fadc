#include "platform/render/Coverage.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The first whole pixel whose centre lies past v, kept within [lo, hi]: the
// edge v rounds to, as whole-pixel rectangles round theirs.
int edgeAt(double v, int lo, int hi) {
  return static_cast<int>(
      std::clamp(std::floor(v + 0.5), static_cast<double>(lo), static_cast<double>(hi)));
}
}  // namespace

void Coverage::addConvex(std::span<const CanvasPoint> corners) {
  if (corners.size() < 3 || area_.empty()) return;
  double top = corners[0].y, bottom = corners[0].y;
  for (const CanvasPoint& p : corners) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  const int y0 = edgeAt(top, area_.y, area_.y + area_.h);
  const int y1 = edgeAt(bottom, area_.y, area_.y + area_.h);
  // Where each row's centre line crosses the outline: a convex outline
  // crosses it twice, once on each side of the way down from its top corner,
  // each edge counted from just below its upper end down to its lower one.
  // One walker down each side keeps to the edge that the line crosses.
  const std::size_t n = corners.size();
  std::size_t first = 0;
  for (std::size_t i = 1; i < n; ++i)
    if (corners[i].y < corners[first].y) first = i;
  struct Side {
    std::size_t from, steps = 0;
  };
  Side sides[2] = {{first}, {first}};
  auto onward = [n](std::size_t i, bool forward) {
    return forward ? (i + 1) % n : (i + n - 1) % n;
  };
  for (int y = y0; y < y1; ++y) {
    const double c = y + 0.5;
    double x[2];
    bool crossed = true;
    for (int k = 0; k < 2; ++k) {
      Side& side = sides[k];
      while (side.steps < n && corners[onward(side.from, k == 0)].y < c) {
        side.from = onward(side.from, k == 0);
        ++side.steps;
      }
      const CanvasPoint& a = corners[side.from];
      const CanvasPoint& b = corners[onward(side.from, k == 0)];
      crossed = crossed && a.y < c && b.y >= c;
      x[k] = crossed ? a.x + (c - a.y) * (b.x - a.x) / (b.y - a.y) : 0;
    }
    if (!crossed) continue;
    const double left = std::min(x[0], x[1]), right = std::max(x[0], x[1]);
    if (!(left < right)) continue;
    const int x0 = edgeAt(left, area_.x, area_.x + area_.w);
    const int x1 = edgeAt(right, area_.x, area_.x + area_.w);
    if (x0 >= x1) continue;
    runs_.push_back({y, x0, x1});
    settled_ = false;
  }
}

const std::vector<Coverage::Run>& Coverage::runs() {
  if (settled_) return runs_;
  settled_ = true;
  std::sort(runs_.begin(), runs_.end(),
            [](const Run& a, const Run& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
  std::size_t kept = 0;
  for (const Run& r : runs_) {
    if (kept > 0 && runs_[kept - 1].y == r.y && runs_[kept - 1].x1 >= r.x0) {
      runs_[kept - 1].x1 = std::max(runs_[kept - 1].x1, r.x1);
      continue;
    }
    runs_[kept++] = r;
  }
  runs_.resize(kept);
  return runs_;
}

bool Coverage::full() {
  const std::vector<Run>& r = runs();
  if (area_.empty()) return true;
  if (r.size() != static_cast<std::size_t>(area_.h)) return false;
  return std::all_of(r.begin(), r.end(), [&](const Run& run) {
    return run.x0 == area_.x && run.x1 == area_.x + area_.w;
  });
}

}  // namespace platform
