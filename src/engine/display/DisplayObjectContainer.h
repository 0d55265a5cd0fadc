#pragma once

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
  // Places a library child at its authored depth among the children.
  void insertAtDepth(const std::shared_ptr<DisplayObject>& child, int depth);
  std::unique_ptr<TimelineState> timeline_;

 private:
  void attach(const std::shared_ptr<DisplayObject>& child, int index);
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
