#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Filters.h"
#include "engine/display/Graphics.h"
#include "platform/render/Canvas.h"

// Drawing of the display list's primitives into a canvas, each through the
// matrix that maps the object's own space to canvas pixels.
namespace engine::paint {

platform::Rgba rgba(std::uint32_t rgb, double alpha);
platform::Affine affine(const Matrix& m);
// Whole-pixel rectangle covering the pixel centres inside r.
platform::PixelRect pixelRect(const Rectangle& r);
// No rotation or skew (mirroring allowed).
bool axisAligned(const Matrix& m);
// Canvas pixels per own unit (geometric mean of the two axes).
double scaleOf(const Matrix& m);
// Words read the same way in a mirrored or turned-over object: `m` mirrored
// back about the own point `centre` when it mirrors (across the axis that
// keeps the words upright), turned half a turn about it when its own x axis
// points left, else `m` itself.
Matrix unmirrored(const Matrix& m, Point centre);

void fillRect(platform::Canvas& canvas, const Matrix& m, const Rectangle& r, platform::Rgba c);
// A convex polygon given in own coordinates.
void fillConvex(platform::Canvas& canvas, const Matrix& m, const std::vector<Point>& points,
                platform::Rgba c);
// The band between two outlines with the same number of points.
void fillBand(platform::Canvas& canvas, const Matrix& m, const std::vector<Point>& outer,
              const std::vector<Point>& inner, platform::Rgba outerColor,
              platform::Rgba innerColor);
// Outline of a rectangle with elliptic corners of radii (rx, ry), clockwise.
std::vector<Point> roundRectPath(const Rectangle& r, double rx, double ry, int segmentsPerCorner);

// The outline that a shape of a vector drawing fills, in own coordinates, as
// drawn `scale` canvas pixels to the own unit; empty for a command that fills
// nothing.
std::vector<Point> fillOutline(const Graphics::Command& c, double scale);
void paintGraphics(platform::Canvas& canvas, const Graphics& g, const Matrix& m, double alpha);
// The placeholder box: fill, a darker one-pixel outline and the caption.
void paintLook(platform::Canvas& canvas, const PlaceholderLook& look, const Matrix& m,
               double alpha);
// A halo of the filter's colour around (or, inner, within) `bounds` (canvas pixels).
void paintGlow(platform::Canvas& canvas, const GlowFilter& glow, const Rectangle& bounds,
               double scale, double alpha);

}  // namespace engine::paint
