#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

struct TimelineState;

class DisplayObjectContainer : public InteractiveObject {
 public:
  // When created for a library symbol, the symbol's frame-1 children are in
  // place before the derived constructor's body runs.
  DisplayObjectContainer();
  ~DisplayObjectContainer() override;

  std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
  // Throws std::out_of_range for an index past numChildren.
  std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
  // Throws std::invalid_argument when `child` is not a child of this container.
  std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
  std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child) {
    return removeChild(child.get());
  }
  std::shared_ptr<DisplayObject> removeChildAt(int index);
  void removeChildren();

  int numChildren() const { return static_cast<int>(children_.size()); }
  std::shared_ptr<DisplayObject> getChildAt(int index) const;
  // The first child of that name, or null.
  std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
  template <class T>
  std::shared_ptr<T> child(const std::string& name) const {
    return std::dynamic_pointer_cast<T>(getChildByName(name));
  }
  int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
  void setChildIndex(DisplayObject* child, int index);
  void swapChildren(DisplayObject* a, DisplayObject* b);
  void swapChildrenAt(int a, int b);
  // True for this object and every descendant.
  bool contains(const DisplayObject* object) const;
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  DisplayObjectContainer* asContainer() override { return this; }

  // Timeline bookkeeping of library children, shared with MovieClip.
  TimelineState* timeline() const { return timeline_.get(); }

 protected:
  // Adds a new instance of the timeline's span `slot` at the span's authored
  // depth: after the timeline children authored at that depth or less, before
  // the first one authored deeper, and below children added by code above
  // them all. Then it is the span's instance.
  void insertTimelineChild(std::size_t slot, const std::shared_ptr<DisplayObject>& child);
  // Takes out a child of this container whose span has ended, with the events
  // of removeChild. A child whose removal no listener hears leaves at once,
  // but its entry stays in the list of children until endTimelineRemovals(),
  // which clears all such entries in one pass; until then nothing may read the
  // list. A child that is heard first clears the entries of those before it.
  void removeTimelineChild(const std::shared_ptr<DisplayObject>& child);
  void endTimelineRemovals();
  std::unique_ptr<TimelineState> timeline_;

 private:
  void attach(const std::shared_ptr<DisplayObject>& child, int index);
  void notePlacement();
  // The authored depth of a child that is the live instance of one of this
  // container's spans; -1 for any other child.
  int timelineDepth(const std::shared_ptr<DisplayObject>& child) const;
  bool timelineInDepthOrder() const;
  // Where a timeline child authored at `depth` goes, by a binary search while
  // the timeline children are in depth order, else by a walk of the children.
  int depthIndexInOrder(int depth) const;
  int depthIndexByWalk(int depth) const;
  std::vector<std::shared_ptr<DisplayObject>> children_;
  bool mouseChildren_ = true;
};

// Library children of a container and, for clips, which span made each one.
struct TimelineState {
  std::shared_ptr<const SymbolDef> def;
  // One slot per ChildDef of the symbol: the live instance of its span.
  std::vector<std::weak_ptr<DisplayObject>> instances;
  // Instances created by the last reconcile, in depth order.
  std::vector<std::weak_ptr<DisplayObject>> created;
  // Children taken out by removeTimelineChild whose entries in the list of
  // children wait for endTimelineRemovals, in the order they left.
  std::vector<std::shared_ptr<DisplayObject>> leaving;
  // Counts the children put in place in the holder's list, added or moved;
  // while it equals `orderedAt`, the timeline children are known to be in
  // depth order there (taking children out keeps them so).
  std::uint64_t placements = 0;
  std::uint64_t orderedAt = ~std::uint64_t{0};
  // What entering each frame means, one set of the bits below per frame
  // (index 0 unused; the high bit is the clip's own); never resized once made.
  std::vector<std::uint8_t> frameFlags;
  // Stepping on into the frame (from the one before, or round from the last
  // frame into frame 1) starts or ends some child's span.
  static constexpr std::uint8_t kStepChangesChildren = 1;
  // The frame's action stops the clip.
  static constexpr std::uint8_t kStops = 2;
};

}  // namespace engine
