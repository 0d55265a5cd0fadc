/*
 * Gathers the areas of a display list that need repainting. record() stores where an object draws
 * before it changes, plus a weak reference to it; take() adds where the surviving objects draw now
 * and starts a new generation. Both measure with drawnArea(), which climbs to the root for the
 * transform and then descends through subtreeArea(). Once everything is marked, the lists stay
 * empty until the next take.
 */
#include "engine/display/ChangeTracker.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Filters.h"
#include "engine/display/SimpleButton.h"

namespace engine {

namespace {

Matrix withScroll(const DisplayObject& o, const Matrix& base) {
  const auto& sr = o.scrollRect();
  return sr ? base * Matrix::translation(-sr->x, -sr->y) : base;
}

// Bounds of the subtree whatever is shown, as the renderer places glows around them.
Rectangle glowBase(const DisplayObject& o, const Matrix& m) {
  Rectangle r = m.applyBounds(o.ownBounds());
  if (auto* c = o.asContainer()) {
    for (auto& child : c->children()) {
      Matrix base = m * child->matrix();
      Rectangle k = glowBase(*child, withScroll(*child, base));
      if (const auto& sr = child->scrollRect())
        k = k.intersection(base.applyBounds({0, 0, sr->width, sr->height}));
      r = r.united(k);
    }
  }
  return r;
}

// `base` maps o's own space (before its scroll offset) to the root's.
Rectangle subtreeArea(const DisplayObject& o, const Matrix& base) {
  if (!o.visible()) return {};
  const auto& sr = o.scrollRect();
  Matrix m = withScroll(o, base);
  Rectangle r = m.applyBounds(o.ownBounds());
  if (auto* c = o.asContainer())
    for (auto& child : c->children()) r = r.united(subtreeArea(*child, m * child->matrix()));
  if (auto* b = dynamic_cast<const SimpleButton*>(&o))
    if (auto* s = b->currentState()) r = r.united(subtreeArea(*s, m * s->matrix()));
  std::optional<Rectangle> clip;
  // The window sits at the object's origin, so it is mapped by `base`; `m` already has the scroll
  // offset in it.
  if (sr) clip = base.applyBounds({0, 0, sr->width, sr->height});
  if (clip) r = r.intersection(*clip);
  // One factor stands for both axes: scales 2 and 8 give a determinant of 16 and a factor of 4, so
  // a blur of 10 grows the area by 40.
  double scale = std::sqrt(std::abs(m.determinant()));
  for (auto& f : o.filters()) {
    auto* glow = dynamic_cast<const GlowFilter*>(f.get());
    if (!glow) continue;
    Rectangle g = glowBase(o, m);
    if (clip) g = g.intersection(*clip);
    double grow = glow->inner ? 0 : std::max(glow->blurX, glow->blurY) * scale;
    if (!g.isEmpty())
      r = r.united({g.x - grow, g.y - grow, g.width + 2 * grow, g.height + 2 * grow});
  }
  return r;
}

}  // namespace

void ChangeTracker::record(DisplayObject& o) {
  if (everything_ || o.changeGeneration_ == generation_) return;
  if (objects_.size() >= kMaxObjects) {
    recordEverything();
    return;
  }
  o.changeGeneration_ = generation_;
  Rectangle area = drawnArea(o);
  // An object that draws nothing now is still listed, since it may cover an area by the next take.
  if (!area.isEmpty()) areas_.push_back(area);
  objects_.push_back(o.strongAs<DisplayObject>());
}

void ChangeTracker::recordEverything() {
  everything_ = true;
  areas_.clear();
  objects_.clear();
}

ChangeTracker::Changes ChangeTracker::take() {
  Changes out;
  out.everything = everything_;
  if (!everything_) {
    out.areas = std::move(areas_);
    for (auto& w : objects_) {
      auto o = w.lock();
      // Objects gone, hidden or off this list have no new area; the old one, if any, was stored by
      // record().
      if (!o || o->changeTracker() != this) continue;
      Rectangle area = drawnArea(*o);
      if (!area.isEmpty()) out.areas.push_back(area);
    }
  }
  everything_ = false;
  areas_.clear();
  objects_.clear();
  // Makes the mark on each recorded object stale at once, without visiting them.
  ++generation_;
  return out;
}

Rectangle drawnArea(const DisplayObject& o) {
  // o's own space (before its scroll offset) to the root's; the root's own
  // transform is not drawn.
  Matrix base = o.drawParent() ? o.matrix() : Matrix{};
  for (const DisplayObject* p = o.drawParent(); p; p = p->drawParent()) {
    if (!p->visible()) return {};
    Matrix local = p->drawParent() ? p->matrix() : Matrix{};
    base = withScroll(*p, local) * base;
  }
  return subtreeArea(o, base);
}

}  // namespace engine
