/*
 * Turns shapes, placeholder boxes and glows into canvas calls, mostly triangle lists whose points
 * have already been mapped by the object's matrix. Outlines come from roundRectPath() as point
 * lists; fillConvex() fills one, and fillBand() fills the strip between two, which serves both for
 * strokes and for the fading edge of a glow. fillOutline() gives the outline of a filled command
 * without painting it, so a mask can use the same curves as the drawing. Nothing is kept between
 * calls.
 */
#include "engine/render/Paint.h"

#include <algorithm>
#include <cmath>

namespace engine::paint {

namespace {
// Matrix entries, scales and lengths below this count as zero.
constexpr double kEps = 1e-9;
constexpr double kCaptionSize = 11;

platform::CanvasVertex vertex(const Matrix& m, Point p, platform::Rgba c) {
  Point q = m.apply(p);
  return {static_cast<float>(q.x), static_cast<float>(q.y), c};
}

// One segment for every three pixels of radius, from 2 to 24 per quarter turn: a radius of 10
// gives ceil(3.33) = 4.
int segmentsFor(double radiusPx) {
  return std::clamp(static_cast<int>(std::ceil(radiusPx / 3)), 2, 24);
}

void strokeSegment(platform::Canvas& canvas, const Matrix& m, Point a, Point b, double width,
                   platform::Rgba c) {
  // Width in own units, at least one canvas pixel.
  double scale = scaleOf(m);
  // A collapsed matrix shows nothing, and the next line would divide by its scale.
  if (scale < kEps) return;
  // At scale 0.5 a width of 1 becomes 1 / 0.5 = 2 units, which is one pixel on the canvas.
  double w = std::max(width, 1.0 / scale);
  double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  if (len < kEps) return;
  // The line's normal, half the width long. For a line along x with w = 2 it is (0, 1), so the
  // corners lie one unit to either side.
  double nx = -dy / len * w / 2, ny = dx / len * w / 2;
  platform::CanvasVertex v[4] = {
      vertex(m, {a.x + nx, a.y + ny}, c), vertex(m, {b.x + nx, b.y + ny}, c),
      vertex(m, {b.x - nx, b.y - ny}, c), vertex(m, {a.x - nx, a.y - ny}, c)};
  int idx[6] = {0, 1, 2, 0, 2, 3};
  canvas.fillTriangles(v, 4, idx, 6);
}

// Stroke of a shape: the band between its outline grown and shrunk by half the width.
void strokeShape(platform::Canvas& canvas, const Matrix& m, const Rectangle& r, double rx,
                 double ry, double width, platform::Rgba c) {
  double scale = scaleOf(m);
  if (scale < kEps) return;
  double h = std::max(width, 1.0 / scale) / 2;
  // Square corners need a single segment. Both outlines get the same count, because fillBand()
  // pairs their points by index.
  int segs = (rx > 0 || ry > 0) ? segmentsFor(std::max(rx, ry) * scale + h * scale) : 1;
  Rectangle outerR{r.x - h, r.y - h, r.width + 2 * h, r.height + 2 * h};
  // A stroke wider than the shape leaves an inner outline of size 0 rather than a negative one.
  Rectangle innerR{r.x + h, r.y + h, std::max(0.0, r.width - 2 * h),
                   std::max(0.0, r.height - 2 * h)};
  // A radius of 0 stays 0, so the outer edge of a stroked rectangle keeps its sharp corners.
  auto outer = roundRectPath(outerR, rx > 0 ? rx + h : 0, ry > 0 ? ry + h : 0, segs);
  auto inner = roundRectPath(innerR, std::max(0.0, rx - h), std::max(0.0, ry - h), segs);
  fillBand(canvas, m, outer, inner, c, c);
}
}  // namespace

platform::Rgba rgba(std::uint32_t rgb, double alpha) {
  // The clamp keeps the alpha byte in range; adding 0.5 rounds to the nearest, so 0.5 becomes 128.
  double a = std::clamp(alpha, 0.0, 1.0);
  return {static_cast<std::uint8_t>((rgb >> 16) & 0xFF),
          static_cast<std::uint8_t>((rgb >> 8) & 0xFF), static_cast<std::uint8_t>(rgb & 0xFF),
          static_cast<std::uint8_t>(a * 255 + 0.5)};
}

platform::Affine affine(const Matrix& m) {
  return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

platform::PixelRect pixelRect(const Rectangle& r) {
  // floor(v + 0.5) within +-1e9, by truncation: a call to floor costs more
  // than the rest of this on the processors the build targets.
  auto px = [](double v) {
    // The limits also keep a width, at most 2e9, within an int.
    const double c = std::clamp(v + 0.5, -1e9, 1e9);
    const int t = static_cast<int>(c);
    // Truncation goes towards zero, so a negative fraction needs one less: v = -1.3 gives c = -0.8
    // and t = 0, and the result is -1.
    return t - (c < t ? 1 : 0);
  };
  // Each edge is rounded by itself, not the size, so two rectangles that share an edge meet
  // without gap or overlap.
  int x0 = px(r.x), y0 = px(r.y), x1 = px(r.right()), y1 = px(r.bottom());
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool axisAligned(const Matrix& m) {
  // A quarter turn has non-zero b and c, so it does not count as aligned and is drawn with
  // triangles.
  return std::abs(m.b) < kEps && std::abs(m.c) < kEps;
}

double scaleOf(const Matrix& m) {
  // The absolute value lets a mirrored matrix have a scale too. Axes scaled by 2 and 8 give
  // sqrt(16) = 4.
  return std::sqrt(std::abs(m.determinant()));
}

void fillRect(platform::Canvas& canvas, const Matrix& m, const Rectangle& r, platform::Rgba c) {
  if (r.isEmpty() || c.a == 0) return;
  if (axisAligned(m)) {
    Rectangle b = m.applyBounds(r);
    canvas.fillRect(b.x, b.y, b.width, b.height, c);
    return;
  }
  platform::CanvasVertex v[4] = {vertex(m, {r.x, r.y}, c), vertex(m, {r.right(), r.y}, c),
                                 vertex(m, {r.right(), r.bottom()}, c),
                                 vertex(m, {r.x, r.bottom()}, c)};
  int idx[6] = {0, 1, 2, 0, 2, 3};
  canvas.fillTriangles(v, 4, idx, 6);
}

void fillConvex(platform::Canvas& canvas, const Matrix& m, const std::vector<Point>& points,
                platform::Rgba c) {
  if (points.size() < 3 || c.a == 0) return;
  std::vector<platform::CanvasVertex> v;
  v.reserve(points.size());
  for (auto& p : points) v.push_back(vertex(m, p, c));
  std::vector<int> idx;
  idx.reserve((points.size() - 2) * 3);
  // A fan around point 0: five points give 0 1 2, 0 2 3 and 0 3 4. It covers the polygon exactly
  // only when that is convex.
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
    idx.insert(idx.end(), {0, i, i + 1});
  canvas.fillTriangles(v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

void fillBand(platform::Canvas& canvas, const Matrix& m, const std::vector<Point>& outer,
              const std::vector<Point>& inner, platform::Rgba outerColor,
              platform::Rgba innerColor) {
  std::size_t n = std::min(outer.size(), inner.size());
  if (n < 2) return;
  std::vector<platform::CanvasVertex> v;
  v.reserve(2 * n);
  // Outer and inner points alternate, so pair i sits at indices 2i and 2i + 1.
  for (std::size_t i = 0; i < n; ++i) {
    v.push_back(vertex(m, outer[i], outerColor));
    v.push_back(vertex(m, inner[i], innerColor));
  }
  std::vector<int> idx;
  idx.reserve(6 * n);
  for (int i = 0; i < static_cast<int>(n); ++i) {
    // The last pair joins up with the first and closes the ring: with n = 4 and i = 3, the quad is
    // 6, 0, 1, 7.
    int j = (i + 1) % static_cast<int>(n);
    idx.insert(idx.end(), {2 * i, 2 * j, 2 * j + 1, 2 * i, 2 * j + 1, 2 * i + 1});
  }
  canvas.fillTriangles(v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

std::vector<Point> roundRectPath(const Rectangle& r, double rx, double ry, int segs) {
  // Radii stop at half the side, so a width of 10 turns a radius of 8 into 5. The size must not be
  // negative, since clamp needs its upper limit to be no less than the lower.
  rx = std::clamp(rx, 0.0, r.width / 2);
  ry = std::clamp(ry, 0.0, r.height / 2);
  segs = std::max(1, segs);
  std::vector<Point> out;
  out.reserve(4 * (segs + 1));
  // Corner centres clockwise from the top-right (screen coordinates), each with its start angle.
  struct Corner {
    double cx, cy, start;
  };
  Corner corners[4] = {{r.right() - rx, r.y + ry, -M_PI / 2},
                       {r.right() - rx, r.bottom() - ry, 0},
                       {r.x + rx, r.bottom() - ry, M_PI / 2},
                       {r.x + rx, r.y + ry, M_PI}};
  for (auto& c : corners) {
    // Both ends of the quarter turn are included, so the path has 4 * (segs + 1) points whatever
    // the radii. With radius 0 the points of a corner coincide, which keeps sharp and round
    // outlines pairable in fillBand().
    for (int i = 0; i <= segs; ++i) {
      // With y pointing down, a growing angle runs clockwise: the first corner goes from its top
      // point, at -90 degrees, to its rightmost one at 0.
      double t = c.start + (M_PI / 2) * i / segs;
      out.push_back({c.cx + rx * std::cos(t), c.cy + ry * std::sin(t)});
    }
  }
  return out;
}

std::vector<Point> fillOutline(const Graphics::Command& c, double scale) {
  const Rectangle& r = c.rect;
  // Written as a negated comparison so that a NaN size is turned away along with zero and negative
  // ones.
  if (!c.filled || !(r.width > 0) || !(r.height > 0)) return {};
  switch (c.kind) {
    case Graphics::Kind::Rect:
      return {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
    case Graphics::Kind::RoundRect:
    case Graphics::Kind::Ellipse: {
      const bool ellipse = c.kind == Graphics::Kind::Ellipse;
      const double rx = ellipse ? r.width / 2 : c.corner, ry = ellipse ? r.height / 2 : c.corner;
      // The scale turns the radius into pixels, so a curve drawn larger gets more points. An
      // ellipse 60 wide and 40 high at scale 1 has radius 30, hence 10 segments a corner and 44
      // points.
      return roundRectPath(r, rx, ry, segmentsFor(std::max(rx, ry) * scale));
    }
    case Graphics::Kind::Line:
      break;
  }
  return {};
}

void paintGraphics(platform::Canvas& canvas, const Graphics& g, const Matrix& m, double alpha) {
  double scale = scaleOf(m);
  for (const auto& c : g.commands()) {
    platform::Rgba fill = rgba(c.fillColor, c.fillAlpha * alpha);
    platform::Rgba line = rgba(c.lineColor, c.lineAlpha * alpha);
    // A negative line width means no stroke, while 0 still draws a line, widened to one pixel by
    // the stroke functions.
    bool stroke = c.lineWidth >= 0 && line.a > 0;
    const Rectangle& r = c.rect;
    switch (c.kind) {
      case Graphics::Kind::Rect:
        // The fill comes first, so that the inner half of the stroke lies over it.
        if (c.filled) fillRect(canvas, m, r, fill);
        if (stroke) strokeShape(canvas, m, r, 0, 0, c.lineWidth, line);
        break;
      case Graphics::Kind::RoundRect:
      case Graphics::Kind::Ellipse: {
        double rx = c.kind == Graphics::Kind::Ellipse ? r.width / 2 : c.corner;
        double ry = c.kind == Graphics::Kind::Ellipse ? r.height / 2 : c.corner;
        if (r.width <= 0 || r.height <= 0) break;
        if (c.filled && fill.a > 0) fillConvex(canvas, m, fillOutline(c, scale), fill);
        if (stroke) strokeShape(canvas, m, r, rx, ry, c.lineWidth, line);
        break;
      }
      case Graphics::Kind::Line:
        if (stroke) strokeSegment(canvas, m, c.from, c.to, c.lineWidth, line);
        break;
    }
  }
}

Matrix unmirrored(const Matrix& m, Point centre) {
  auto about = [&](const Matrix& turn) {
    // Read from right to left: the centre moves to the origin, the turn is applied, the centre
    // moves back, then m follows. The centre therefore stays at the same place on the canvas.
    return m * Matrix::translation(centre.x, centre.y) * turn *
           Matrix::translation(-centre.x, -centre.y);
  };
  if (m.determinant() >= 0) {
    // Turned on both axes (or more than a quarter turn round): words whose
    // own x axis points left on the canvas read upside down, so they are
    // turned half a turn about the centre.
    if (m.a < 0) return about(Matrix{-1, 0, 0, -1, 0, 0});
    return m;
  }
  // Flipping the own x axis rights a horizontal mirror; a vertical one (the
  // own y axis pointing up on the canvas) is righted by flipping y instead.
  const bool flipY = m.d < 0;
  // For a = 1 and d = -1, y is flipped and both become 1; for a = -1 and d = 1, x is flipped with
  // the same result.
  return about(Matrix{flipY ? 1.0 : -1.0, 0, 0, flipY ? -1.0 : 1.0, 0, 0});
}

void paintLook(platform::Canvas& canvas, const PlaceholderLook& look, const Matrix& m,
               double alpha) {
  const Rectangle& box = look.box;
  if (box.isEmpty()) return;
  // Bits above the colour are dropped, because the brightness sum below takes col >> 16 as red
  // alone.
  std::uint32_t col = look.color & 0xFFFFFF;
  auto dark = [&](int shift) {
    // Six tenths of one channel, multiplied before the integer division: 0xFF gives 1530 / 10 =
    // 153, or 0x99.
    return static_cast<std::uint32_t>(((col >> shift) & 0xFF) * 6 / 10) << shift;
  };
  std::uint32_t outline = dark(16) | dark(8) | dark(0);
  fillRect(canvas, m, box, rgba(col, alpha));
  Rectangle onCanvas = m.applyBounds(box);
  if (axisAligned(m)) {
    canvas.strokeRect(onCanvas.x, onCanvas.y, onCanvas.width, onCanvas.height,
                      rgba(outline, alpha));
  } else {
    double scale = scaleOf(m);
    if (scale > kEps) {
      double t = 1 / scale;
      // Inset by half a pixel so that the stroke's outer edge falls on the box's edge. At scale 2,
      // t is 0.5, the inset 0.25, and the stroke reaches 0.25 back out.
      Rectangle inner{box.x + t / 2, box.y + t / 2, box.width - t, box.height - t};
      strokeShape(canvas, m, inner, 0, 0, t, rgba(outline, alpha));
    }
  }
  if (look.caption.empty() || onCanvas.width < 8 || onCanvas.height < 8) return;
  // Dark text on light boxes, light text on dark ones.
  double lum = 0.299 * (col >> 16) + 0.587 * ((col >> 8) & 0xFF) + 0.114 * (col & 0xFF);
  // The style's colour is opaque because alpha is passed to drawText() on its own.
  platform::TextStyle style{kCaptionSize, rgba(lum > 110 ? 0x202020 : 0xF8F8F8, 1), false};
  // The clip is the upright bounds of the box on the canvas, so for a rotated box it reaches
  // beyond the box itself. It must be popped again before returning.
  canvas.pushClip(pixelRect(onCanvas));
  Matrix at = unmirrored(m, {box.x + box.width / 2, box.y + box.height / 2}) *
              Matrix::translation(box.x + box.width / 2, box.y + box.height / 2);
  canvas.drawText(look.caption, style, affine(at), alpha, 0.5, 0.5);
  canvas.popClip();
}

void paintGlow(platform::Canvas& canvas, const GlowFilter& glow, const Rectangle& b, double scale,
               double alpha) {
  if (b.isEmpty()) return;
  // The bounds are already in canvas pixels and only the blur needs scaling; each side fades over
  // at least one pixel.
  double bx = std::max(1.0, glow.blurX * scale), by = std::max(1.0, glow.blurY * scale);
  double peak =
      std::clamp(glow.alpha * std::clamp(glow.strength, 0.0, 255.0) / 2, 0.0, 1.0) * alpha;
  platform::Rgba strong = rgba(glow.color, peak), none = rgba(glow.color, 0);
  if (strong.a == 0) return;
  Matrix id;
  int segs = segmentsFor(std::max(bx, by));
  // An inner glow is strongest on the bounds and fades out towards the inset rectangle.
  if (glow.inner) {
    Rectangle in{b.x + bx, b.y + by, std::max(0.0, b.width - 2 * bx),
                 std::max(0.0, b.height - 2 * by)};
    fillBand(canvas, id, roundRectPath(b, 0, 0, segs), roundRectPath(in, 0, 0, segs), strong, none);
    return;
  }
  Rectangle out{b.x - bx, b.y - by, b.width + 2 * bx, b.height + 2 * by};
  // The rounded outer path and the sharp inner one have equally many points, so each corner of the
  // bounds fans out into a rounded corner of the halo.
  fillBand(canvas, id, roundRectPath(out, bx, by, segs), roundRectPath(b, 0, 0, segs), none,
           strong);
}

}  // namespace engine::paint
