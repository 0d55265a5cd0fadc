#include "engine/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/code/Domain.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// Raises added-to-stage or removed-from-stage on an object and every descendant.
void dispatchStageEvent(DisplayObject& root, const char* type) {
  std::vector<std::shared_ptr<DisplayObject>> order;
  auto collect = [&](auto& self, DisplayObject& o) -> void {
    if (auto s = o.strongAs<DisplayObject>()) order.push_back(s);
    if (auto* c = o.asContainer())
      for (auto& child : c->children()) self(self, *child);
  };
  collect(collect, root);
  for (auto& o : order) {
    Event e(type);
    o->dispatchAtTarget(e);
  }
}

}  // namespace

DisplayObjectContainer::DisplayObjectContainer() {
  if (!symbol() || !domain()) return;
  timeline_ = std::make_unique<TimelineState>();
  timeline_->def = symbol();
  timeline_->instances.resize(symbol()->children.size());
  const int frames = symbol()->frames;
  timeline_->frameFlags.assign(static_cast<std::size_t>(frames) + 1, 0);
  auto changesAt = [&](int f) {
    if (f >= 2 && f <= frames) timeline_->frameFlags[f] |= TimelineState::kStepChangesChildren;
  };
  for (const ChildDef& def : symbol()->children) {
    changesAt(def.from);
    changesAt(def.to + 1);
    if (def.onFrame(1) != def.onFrame(frames))
      timeline_->frameFlags[1] |= TimelineState::kStepChangesChildren;
  }
  for (int f = 1; f <= frames; ++f)
    if (symbol()->stopsAt(f)) timeline_->frameFlags[f] |= TimelineState::kStops;
  // The symbol's frame-1 children are in place before a derived constructor runs.
  for (std::size_t i = 0; i < symbol()->children.size(); ++i) {
    const ChildDef& def = symbol()->children[i];
    if (!def.onFrame(1)) continue;
    auto child = domain()->instantiateChild(def, this);
    if (!child) continue;
    timeline_->instances[i] = child;
    child->timelineSlot_ = static_cast<int>(i);
    attach(child, numChildren());
  }
}

DisplayObjectContainer::~DisplayObjectContainer() {
  for (auto& c : children_) c->parent_ = nullptr;
}

void DisplayObjectContainer::attach(const std::shared_ptr<DisplayObject>& child, int index) {
  child->parent_ = this;
  children_.insert(children_.begin() + index, child);
  notePlacement();
  child->addedToParent();
}

void DisplayObjectContainer::notePlacement() {
  if (timeline_) ++timeline_->placements;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(
    std::shared_ptr<DisplayObject> child) {
  if (!child) throw std::invalid_argument("TypeError: addChild of a null object");
  int index = numChildren();
  if (child->parent_ == this) index -= 1;
  return addChildAt(std::move(child), index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(
    std::shared_ptr<DisplayObject> child, int index) {
  if (!child) throw std::invalid_argument("TypeError: addChildAt of a null object");
  if (child.get() == this)
    throw std::invalid_argument("ArgumentError: an object cannot be its own child");
  if (auto* c = child->asContainer(); c && c->contains(this))
    throw std::invalid_argument("ArgumentError: an object cannot be added to its own descendant");
  if (child->parent_ == this) {
    if (index < 0 || index >= numChildren())
      throw std::out_of_range("RangeError: child index " + std::to_string(index) +
                              " out of bounds");
    setChildIndex(child.get(), index);
    return child;
  }
  // Listeners may let go of this container while it works: it finishes alive.
  auto keep = strongRef();
  if (child->parent_) child->parent_->removeChild(child.get());
  if (index < 0 || index > numChildren())
    throw std::out_of_range("RangeError: child index " + std::to_string(index) + " out of bounds");
  attach(child, index);
  child->changing();
  Event added(Event::ADDED, true);
  child->dispatchEvent(added);
  if (stage() && child->parent_ == this) dispatchStageEvent(*child, Event::ADDED_TO_STAGE);
  return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
  int index = getChildIndex(child);
  if (index < 0)
    throw std::invalid_argument("ArgumentError: the supplied object must be a child of the caller");
  return removeChildAt(index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
  if (index < 0 || index >= numChildren())
    throw std::out_of_range("RangeError: child index " + std::to_string(index) + " out of bounds");
  auto keep = strongRef();  // listeners may let go of this container
  std::shared_ptr<DisplayObject> child = children_[index];
  Event removed(Event::REMOVED, true);
  child->dispatchEvent(removed);
  if (stage()) dispatchStageEvent(*child, Event::REMOVED_FROM_STAGE);
  // Handlers may have moved the child already.
  int now = getChildIndex(child.get());
  if (now >= 0) {
    child->changing();
    children_.erase(children_.begin() + now);
    child->parent_ = nullptr;
  }
  return child;
}

void DisplayObjectContainer::removeChildren() {
  auto keep = strongRef();  // listeners may let go of this container
  while (!children_.empty()) removeChildAt(numChildren() - 1);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren())
    throw std::out_of_range("RangeError: child index " + std::to_string(index) + " out of bounds");
  return children_[index];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(
    const std::string& name) const {
  for (auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
  int from = getChildIndex(child);
  if (from < 0)
    throw std::invalid_argument("ArgumentError: the supplied object must be a child of the caller");
  if (index < 0 || index >= numChildren())
    throw std::out_of_range("RangeError: child index " + std::to_string(index) + " out of bounds");
  if (from == index) return;
  auto keep = children_[from];
  keep->changing();
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, keep);
  notePlacement();
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
  int ia = getChildIndex(a), ib = getChildIndex(b);
  if (ia < 0 || ib < 0)
    throw std::invalid_argument("ArgumentError: the supplied object must be a child of the caller");
  if (ia == ib) return;
  children_[ia]->changing();
  children_[ib]->changing();
  std::swap(children_[ia], children_[ib]);
  notePlacement();
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
  if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren())
    throw std::out_of_range("RangeError: child index out of bounds");
  if (a == b) return;
  children_[a]->changing();
  children_[b]->changing();
  std::swap(children_[a], children_[b]);
  notePlacement();
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
  for (const DisplayObject* o = object; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

int DisplayObjectContainer::timelineDepth(const std::shared_ptr<DisplayObject>& child) const {
  if (!timeline_) return -1;
  const int slot = child->timelineSlot_;
  if (slot < 0 || static_cast<std::size_t>(slot) >= timeline_->instances.size()) return -1;
  // The same owner: the slot holds this very object (display objects are
  // never aliases of one another), and it is alive.
  const auto& instance = timeline_->instances[slot];
  if (instance.owner_before(child) || child.owner_before(instance)) return -1;
  return timeline_->def->children[slot].depth;
}

bool DisplayObjectContainer::timelineInDepthOrder() const {
  int last = -1;
  for (const auto& c : children_) {
    const int d = timelineDepth(c);
    if (d < 0) continue;
    if (d < last) return false;
    last = d;
  }
  return true;
}

int DisplayObjectContainer::depthIndexInOrder(int depth) const {
  // Every timeline child before `lo` is authored at `depth` or less; `next`
  // is the first timeline child at or after `hi` (-1: none), which is deeper.
  // Children added by code may lie between the timeline children.
  int lo = 0, hi = numChildren(), next = -1;
  // Spans entered in depth order add each child on top of the last.
  if (hi > 0) {
    const int d = timelineDepth(children_.back());
    if (d >= 0 && d <= depth) return hi;
  }
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    int t = mid, d = -1;
    while (t < hi && (d = timelineDepth(children_[t])) < 0) ++t;
    if (t < hi && d <= depth) {
      lo = t + 1;
    } else {
      if (t < hi) next = t;
      hi = mid;
    }
  }
  return next >= 0 ? next : lo;
}

int DisplayObjectContainer::depthIndexByWalk(int depth) const {
  int lastTimeline = -1;
  for (int i = 0; i < numChildren(); ++i) {
    const int d = timelineDepth(children_[i]);
    if (d < 0) continue;
    if (d > depth) return i;
    lastTimeline = i;
  }
  return lastTimeline + 1;
}

void DisplayObjectContainer::insertTimelineChild(std::size_t slot,
                                                 const std::shared_ptr<DisplayObject>& child) {
  TimelineState& t = *timeline_;
  const int depth = t.def->children[slot].depth;
  // Code may have moved children since the order was last known.
  if (t.orderedAt != t.placements && timelineInDepthOrder()) t.orderedAt = t.placements;
  const bool ordered = t.orderedAt == t.placements;
  const std::uint64_t before = t.placements;
  addChildAt(child, ordered ? depthIndexInOrder(depth) : depthIndexByWalk(depth));
  t.instances[slot] = child;
  child->timelineSlot_ = static_cast<int>(slot);
  if (t.placements == before + 1) {
    // Only the child went in, at its depth: the order holds with it.
    if (ordered) t.orderedAt = t.placements;
  } else {
    // Listeners of its arrival placed children too, some (a go-to's arrivals)
    // while this one did not count as a timeline child yet: the order is not
    // known until it is checked again.
    t.orderedAt = ~std::uint64_t{0};
  }
}

void DisplayObjectContainer::removeTimelineChild(const std::shared_ptr<DisplayObject>& child) {
  bool heard = child->willTrigger(Event::REMOVED);
  if (!heard && stage()) {
    auto visit = [&](auto& self, const DisplayObject& o) -> bool {
      if (o.hasEventListener(Event::REMOVED_FROM_STAGE)) return true;
      if (const auto* c = o.asContainer())
        for (const auto& k : c->children())
          if (self(self, *k)) return true;
      return false;
    };
    heard = visit(visit, *child);
  }
  if (heard) {
    // Its listeners see the list as it is: without the children that left before.
    endTimelineRemovals();
    removeChild(child.get());
    return;
  }
  // What removeChildAt does when no listener runs, but the erase.
  timeline_->leaving.push_back(child);
  child->changing();
  child->parent_ = nullptr;
}

void DisplayObjectContainer::endTimelineRemovals() {
  if (!timeline_ || timeline_->leaving.empty()) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]->parent_ != this) continue;
    if (kept != i) children_[kept] = std::move(children_[i]);
    ++kept;
  }
  children_.resize(kept);
  // The last references go in the order the children left, with the list whole.
  auto gone = std::move(timeline_->leaving);
  timeline_->leaving.clear();
}

}  // namespace engine
