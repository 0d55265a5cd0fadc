/*
 * Gives display objects their transform, visibility, masks, bounds and hit tests. Setters that
 * alter the drawing call changing() while the old state still stands, so that the tracker at the
 * root can measure the area being left; showing a hidden object calls it afterwards. Repaint walks
 * follow drawParent(), which includes a holder showing a parentless object, whereas coordinates,
 * stage() and root() follow parent_ alone.
 */
#include "engine/display/DisplayObject.h"

#include <cmath>

#include "engine/code/Domain.h"
#include "engine/display/ChangeTracker.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Construction.h"
#include "engine/runtime/Runtime.h"

namespace engine {

DisplayObject::DisplayObject() {
  Runtime* rt = Runtime::currentOrNull();
  name_ = rt ? rt->nextInstanceName() : "instance";
  // setLook() below calls changing(), which records nothing yet: there is no parent, and a virtual
  // call from this constructor reaches the base rootTracker(), which returns null.
  if (ConstructionContext* ctx = claimConstructionContext()) {
    symbol_ = ctx->symbol;
    domain_ = ctx->domain;
    futureParent_ = ctx->futureParent;
    if (!ctx->className.empty()) setClassName(ctx->className);
    if (symbol_ && symbol_->box)
      setLook(PlaceholderLook{*symbol_->box, symbol_->color, symbol_->caption});
  }
}

DisplayObject::~DisplayObject() = default;

void DisplayObject::setRotation(double degrees) {
  // Keep rotation within (-180, 180] as the display list reports it.
  double r = std::fmod(degrees, 360.0);
  // fmod keeps the sign and stays within 360 of zero, so one step is enough: 270 becomes -90, and
  // -180 becomes 180.
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  set(rotation_, r);
}

void DisplayObject::setVisible(bool v) {
  if (v == visible_) return;
  // Hidden, it drew nothing: what it draws now is recorded once it shows.
  if (!v) changing();
  visible_ = v;
  if (v) changing();
}

void DisplayObject::setScrollRect(std::optional<Rectangle> r) {
  if (r == scrollRect_) return;
  changing();
  scrollRect_ = r;
}

void DisplayObject::setMask(const std::shared_ptr<DisplayObject>& m) {
  auto old = mask_.lock();
  if (old == m) return;
  // A mask is not drawn itself: the old one shows again, the new one goes.
  changing();
  if (old) old->changing();
  if (m) m->changing();
  // The old mask may have been given to another object since; its link is then left alone.
  if (old && old->maskOf_.lock().get() == this) old->maskOf_.reset();
  mask_ = m;
  if (m) m->maskOf_ = strongAs<DisplayObject>();
}

void DisplayObject::setFilters(std::vector<std::shared_ptr<BitmapFilter>> f) {
  // No comparison here: the same filter objects may have been altered and set again.
  changing();
  filters_ = std::move(f);
}

void DisplayObject::setLook(std::optional<PlaceholderLook> look) {
  changing();
  look_ = std::move(look);
}

DisplayObject* DisplayObject::drawParent() const {
  if (parent_) return parent_;
  return shownBy_.expired() ? nullptr : shownBy_.lock().get();
}

ChangeTracker* DisplayObject::changeTracker() {
  DisplayObject* top = this;
  for (DisplayObject* o = this; o; o = o->drawParent()) {
    if (!o->visible_) return nullptr;
    top = o;
  }
  return top->rootTracker();
}

void DisplayObject::changing() {
  // Stops endless recursion when an object lies inside its own mask: the walk up meets the mask,
  // which calls changing() on this object again.
  if (noting_) return;
  noting_ = true;
  // What a mask covers changes what the masked object shows.
  bool shown = true;
  DisplayObject* top = this;
  for (DisplayObject* o = this; o; o = o->drawParent()) {
    // The walk goes on past a hidden object, since a mask further up still has to tell the object
    // it masks.
    shown = shown && o->visible_;
    if (!o->maskOf_.expired())
      if (auto masked = o->maskOf_.lock()) masked->changing();
    top = o;
  }
  if (ChangeTracker* tracker = shown ? top->rootTracker() : nullptr) {
    if (top == this)
      tracker->recordEverything();
    else
      tracker->record(*this);
  }
  noting_ = false;
}

std::shared_ptr<DisplayObjectContainer> DisplayObject::parentShared() const {
  return parent_ ? parent_->strongAs<DisplayObjectContainer>() : nullptr;
}

Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

DisplayObject* DisplayObject::root() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return const_cast<DisplayObject*>(o);
}

void DisplayObject::setMatrix(const Matrix& m) {
  changing();
  x_ = m.tx;
  y_ = m.ty;
  scaleX_ = std::sqrt(m.a * m.a + m.b * m.b);
  scaleY_ = std::sqrt(m.c * m.c + m.d * m.d);
  // A mirror is always put on scaleY: a = -1, d = 1 becomes scaleY -1 with a rotation of 180. Skew
  // has no field and is lost.
  if (m.determinant() < 0) scaleY_ = -scaleY_;
  rotation_ = std::atan2(m.b, m.a) * 180.0 / M_PI;
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m;
  for (const DisplayObject* o = this; o; o = o->parent_) {
    Matrix local = o->matrix();
    // A scroll rectangle shows its area at the object's origin.
    if (o->scrollRect_) local = local * Matrix::translation(-o->scrollRect_->x, -o->scrollRect_->y);
    // Parents multiply on the left, so the object's own transform applies first. Unlike
    // drawnArea(), this includes the topmost object's matrix.
    m = local * m;
  }
  return m;
}

Point DisplayObject::localToGlobal(Point p) const {
  return concatenatedMatrix().apply(p);
}
Point DisplayObject::globalToLocal(Point p) const {
  return concatenatedMatrix().inverted().apply(p);
}

Rectangle DisplayObject::ownBounds() const {
  return look_ ? look_->box : Rectangle{};
}

bool DisplayObject::hitsOwnDrawing(Point local) const {
  return look_ && look_->box.contains(local.x, local.y);
}

namespace {
// Bounds of `o` and its descendants, in the space that `toSpace` maps o's own space to.
Rectangle boundsIn(const DisplayObject& o, const Matrix& toSpace) {
  Rectangle r = toSpace.applyBounds(o.ownBounds());
  if (auto* c = o.asContainer()) {
    Matrix inner = toSpace;
    if (o.scrollRect())
      inner = toSpace * Matrix::translation(-o.scrollRect()->x, -o.scrollRect()->y);
    Rectangle kids;
    // Visibility is not tested: hidden children count too.
    for (auto& child : c->children()) kids = kids.united(boundsIn(*child, inner * child->matrix()));
    if (o.scrollRect()) kids = kids.intersection(toSpace.applyBounds(*o.scrollRect()));
    r = r.united(kids);
  }
  return r;
}
}  // namespace

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  Matrix toSpace;
  // Goes up to the topmost ancestor and back down into the target, so both must share that
  // ancestor.
  if (targetSpace && targetSpace != this)
    toSpace = targetSpace->concatenatedMatrix().inverted() * concatenatedMatrix();
  Rectangle r = boundsIn(*this, toSpace);
  // With nothing drawn, the object's origin still gives a position.
  if (r.isEmpty()) {
    Point p = toSpace.apply({0, 0});
    return {p.x, p.y, 0, 0};
  }
  return r;
}

// Bounds in the parent's space; without a parent, under the object's own transform.
Rectangle DisplayObject::boundsInParent() const {
  if (parent_) return getBounds(parent_);
  return boundsIn(*this, matrix());
}

double DisplayObject::width() const {
  return boundsInParent().width;
}
double DisplayObject::height() const {
  return boundsInParent().height;
}

void DisplayObject::setWidth(double w) {
  // Width in the parent's space scales with scaleX for unrotated objects.
  double current = width();
  if (current <= 0) return;
  setScaleX(scaleX_ * w / current);
}

void DisplayObject::setHeight(double h) {
  double current = height();
  if (current <= 0) return;
  // The sign survives: a flipped object with scaleY -1 and height 50 gets scaleY -2 for a height
  // of 100.
  setScaleY(scaleY_ * h / current);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool /*shapeFlag*/) const {
  Rectangle b = getBounds(root());
  // All four edges count as inside. The last test rejects the zero-size rectangle of an empty
  // object, which would otherwise be hit at its origin.
  return stageX >= b.x && stageX <= b.right() && stageY >= b.y && stageY <= b.bottom() &&
         !(b.width == 0 && b.height == 0);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  Rectangle a = getBounds(root());
  Rectangle b = other.getBounds(other.root());
  return a.intersects(b);
}

double DisplayObject::mouseX() const {
  Runtime* rt = Runtime::currentOrNull();
  if (!rt) return 0;
  // Both pointer coordinates are needed even for x alone, since a rotation mixes them.
  return globalToLocal({rt->pointer().stageX(), rt->pointer().stageY()}).x;
}

double DisplayObject::mouseY() const {
  Runtime* rt = Runtime::currentOrNull();
  if (!rt) return 0;
  return globalToLocal({rt->pointer().stageX(), rt->pointer().stageY()}).y;
}

EventDispatcher* DisplayObject::eventParent() const {
  return parent_;
}

std::string DisplayObject::describe() const {
  return className() + " \"" + name_ + "\"";
}

void DisplayObject::removeFromParent() {
  // The parent may hold the last reference; this object is then destroyed before the call returns,
  // so no member may be used after it.
  if (parent_) parent_->removeChild(this);
}

}  // namespace engine
