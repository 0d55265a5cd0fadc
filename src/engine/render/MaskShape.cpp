/*
 * Walks a display tree and adds what it fills to a Coverage, as convex polygons in canvas
 * coordinates. Each object is visited with the matrix from its own space to the canvas. Scroll
 * rectangles met on the way down are stacked in clips_, and a polygon is cut by each stacked one
 * before it is added. The work vectors are members, so their storage serves one shape after
 * another.
 */
#include "engine/render/MaskShape.h"

#include <array>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/SimpleButton.h"
#include "engine/display/Sprite.h"
#include "engine/render/Paint.h"

namespace engine {

namespace {

using platform::CanvasPoint;
using Quad = std::array<CanvasPoint, 4>;

CanvasPoint onCanvas(const Matrix& m, Point p) {
  const Point q = m.apply(p);
  return {q.x, q.y};
}

Quad quadOf(const Matrix& m, const Rectangle& r) {
  return {onCanvas(m, {r.x, r.y}), onCanvas(m, {r.right(), r.y}),
          onCanvas(m, {r.right(), r.bottom()}), onCanvas(m, {r.x, r.bottom()})};
}

// Twice the signed area of the triangle o, a, b; the sign tells on which side of the line from o
// to a the point b lies. For o (0,0), a (1,0), b (0,1) it is 1, and for b (0,-1) it is -1.
double cross(const CanvasPoint& o, const CanvasPoint& a, const CanvasPoint& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

class ShapeWalk {
 public:
  ShapeWalk(platform::Coverage& out, DrawKinds& kinds) : out_(out), kinds_(kinds) {}

  // `m`: o's own space, after its scroll offset, to the canvas.
  void visit(const DisplayObject& o, const Matrix& m, bool isRoot) {
    // Children and button states are visited with isRoot false, so a hidden one drops out with its
    // whole subtree.
    if (!isRoot && !o.visible()) return;
    const auto& sr = o.scrollRect();
    // Pushed before anything is added, so the rectangle cuts the object's own fill as well as its
    // descendants. No return may come between this and the pop at the end, or the clip would stay
    // on for the objects that follow.
    if (sr) clips_.push_back(quadOf(m, *sr));
    if (const auto& look = o.look(); look && !look->box.isEmpty()) add(quadOf(m, look->box));
    const DrawKinds::Kind kind = kinds_.of(o);
    if (kind == DrawKinds::Kind::Sprite || kind == DrawKinds::Kind::Shape) {
      const Graphics& g = kind == DrawKinds::Kind::Sprite ? static_cast<const Sprite&>(o).graphics()
                                                          : static_cast<const Shape&>(o).graphics();
      const double scale = paint::scaleOf(m);
      for (const Graphics::Command& c : g.commands()) {
        const std::vector<Point> outline = paint::fillOutline(c, scale);
        if (outline.empty()) continue;
        shape_.clear();
        for (const Point& p : outline) shape_.push_back(onCanvas(m, p));
        add(shape_);
      }
    } else if (kind == DrawKinds::Kind::Bitmap) {
      if (const auto& data = static_cast<const Bitmap&>(o).bitmapData())
        add(quadOf(
            m, {0, 0, static_cast<double>(data->width()), static_cast<double>(data->height())}));
    } else if (kind == DrawKinds::Kind::Button) {
      if (const DisplayObject* state = static_cast<const SimpleButton&>(o).currentState())
        visit(*state, placed(*state, m), false);
    }
    if (const auto* c = o.asContainer())
      for (const auto& child : c->children()) visit(*child, placed(*child, m), false);
    if (sr) clips_.pop_back();
  }

 private:
  // The scroll offset is applied first, then the child's matrix, then the parent's. With a scroll
  // rectangle starting at x = 10, the child's own x = 10 lands where its x = 0 would be without
  // one.
  static Matrix placed(const DisplayObject& child, const Matrix& parent) {
    Matrix m = parent * child.matrix();
    if (const auto& sr = child.scrollRect()) m = m * Matrix::translation(-sr->x, -sr->y);
    return m;
  }

  template <typename Points>
  void add(const Points& corners) {
    if (clips_.empty()) {
      out_.addConvex(corners);
      return;
    }
    clipped_.assign(corners.begin(), corners.end());
    for (const Quad& q : clips_) clipTo(q);
    out_.addConvex(clipped_);
  }

  // Cuts clipped_ down to the part inside the quad (a parallelogram, so
  // convex), one edge of it at a time.
  void clipTo(const Quad& q) {
    // The sign is the quad's winding, which a mirroring matrix reverses; side() multiplies by it
    // so that inside is positive either way. Zero means the quad has collapsed to a line or a
    // point, and nothing can show through it.
    const double turn = cross(q[0], q[1], q[2]);
    if (turn == 0 || clipped_.empty()) {
      clipped_.clear();
      return;
    }
    for (std::size_t e = 0; e < q.size() && !clipped_.empty(); ++e) {
      const CanvasPoint& a = q[e];
      const CanvasPoint& b = q[(e + 1) % q.size()];
      auto side = [&](const CanvasPoint& p) { return cross(a, b, p) * (turn > 0 ? 1 : -1); };
      scratch_.clear();
      for (std::size_t i = 0; i < clipped_.size(); ++i) {
        const CanvasPoint& p = clipped_[i];
        const CanvasPoint& n = clipped_[(i + 1) % clipped_.size()];
        const double sp = side(p), sn = side(n);
        // A corner exactly on the edge counts as inside and is kept.
        if (sp >= 0) scratch_.push_back(p);
        if ((sp >= 0) != (sn >= 0)) {
          // The fraction of the way from p to n at which the edge is crossed: sp = 3 and sn = -1
          // give 0.75. One of the two is negative and the other is not, so the divisor is never
          // zero.
          const double t = sp / (sp - sn);
          scratch_.push_back({p.x + t * (n.x - p.x), p.y + t * (n.y - p.y)});
        }
      }
      // The result becomes the input for the next edge, and the old storage is kept as scratch.
      clipped_.swap(scratch_);
    }
  }

  platform::Coverage& out_;
  DrawKinds& kinds_;
  std::vector<Quad> clips_;
  std::vector<CanvasPoint> shape_, clipped_, scratch_;
};

}  // namespace

void addMaskShape(platform::Coverage& out, const DisplayObject& mask, const Matrix& toCanvas,
                  DrawKinds& kinds) {
  ShapeWalk(out, kinds).visit(mask, toCanvas, true);
}

}  // namespace engine
