#pragma once

#include <span>
#include <vector>

#include "platform/render/Types.h"

namespace platform {

// A point in canvas pixels, between pixel centres as much as on them.
struct CanvasPoint {
  double x = 0, y = 0;
};

// Which pixels of an area a set of shapes covers: a pixel is covered when its
// centre lies inside one of them (a centre on a right or bottom edge is
// inside, one on a left or top edge outside, so that an upright rectangle
// covers the whole pixels its edges round to, as a box's fill does). Whether
// a pixel is covered does not depend on the area, so parts of a frame drawn
// one area at a time join up.
// Kept as runs of covered pixels, row by row: a large shape costs per row, not
// per pixel.
class Coverage {
 public:
  struct Run {
    int y, x0, x1;  // the pixels [x0, x1) of row y
  };

  explicit Coverage(PixelRect area) : area_(area) {}
  const PixelRect& area() const { return area_; }
  // Nothing covered, over another area.
  void reset(PixelRect area) {
    area_ = area;
    runs_.clear();
    settled_ = true;
  }
  // A convex polygon, its corners in order either way round. Corners that are
  // not finite numbers cover nothing.
  void addConvex(std::span<const CanvasPoint> corners);
  // The covered pixels within the area, sorted by row then column, runs that
  // touch merged into one.
  const std::vector<Run>& runs();
  bool empty() { return runs().empty(); }
  // Every pixel of the area covered.
  bool full();

 private:
  PixelRect area_;
  std::vector<Run> runs_;
  bool settled_ = true;
};

}  // namespace platform
