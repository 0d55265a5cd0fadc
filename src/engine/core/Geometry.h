/*
 * Plain value types for 2D layout: points, axis-aligned rectangles and affine transforms. A
 * rectangle whose width or height is zero or negative counts as empty, and the operations that
 * combine or transform rectangles rely on that. Matrices apply right to left, so an outer
 * transform stands to the left of an inner one.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool operator==(const Rectangle&) const = default;
  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  bool contains(double px, double py) const {
    // The right and bottom edges are excluded, so a point on the border shared by two adjacent
    // rectangles belongs to one of them. With x 0 and width 10, px 10 is outside.
    return px >= x && px < x + width && py >= y && py < y + height;
  }
  bool intersects(const Rectangle& o) const {
    return !isEmpty() && !o.isEmpty() && o.x < right() && x < o.right() && o.y < bottom() &&
           y < o.bottom();
  }
  Rectangle intersection(const Rectangle& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Rectangles that merely touch share nothing: spans 0..10 and 10..20 give l = 10 and r = 10,
    // hence the default rectangle, never a negative size.
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
  }
  // Union that ignores empty rectangles.
  Rectangle united(const Rectangle& o) const {
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
  }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  bool operator==(const Matrix&) const = default;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  // Scale, then rotate (degrees), then translate: a display object's transform.
  static Matrix compose(double x, double y, double scaleX, double scaleY, double rotationDeg) {
    double r = rotationDeg * M_PI / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    if (rotationDeg == 0) cs = 1, sn = 0;
    // Scale acts before rotation: with scaleX 2 and 90 degrees, the point (1, 0) lands at about
    // (0, 2) before x and y are added.
    return {scaleX * cs, scaleX * sn, -scaleY * sn, scaleY * cs, x, y};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this after other: (this * other)(p) = this(other(p)).
  Matrix operator*(const Matrix& o) const {
    // The other matrix's translation passes through this one's linear part. Scale 2 times
    // translation (5, 0) gives tx 10; in the reverse order tx stays 5.
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  double determinant() const { return a * d - b * c; }
  // The inverse; a singular matrix (scale 0) inverts to a matrix mapping everything far away.
  Matrix inverted() const {
    double det = determinant();
    // Only an exact zero is caught here, which avoids dividing by it.
    if (det == 0) {
      double inf = std::numeric_limits<double>::max();
      return {0, 0, 0, 0, inf, inf};
    }
    // Undoes the translation in scaled units: scale 2 with tx 10 inverts to scale 0.5 with tx -5,
    // so 16 goes back to 3.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  // Axis-aligned bounds of a transformed rectangle.
  Rectangle applyBounds(const Rectangle& r) const {
    if (r.isEmpty()) return {};
    // All four corners are needed, since rotation or negative scale can make any of them the
    // extreme one.
    Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                  apply({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
};

}  // namespace engine
