#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class DisplayObject;

// What changed in the drawing of a display list since the changes were last
// taken: the areas (in the root's coordinates) that objects covered before
// they changed, recorded as the changes happen, and the objects themselves,
// whose new areas are read when the changes are taken. Each object is
// recorded once between two takes. Until the first take, and after more
// changes than are worth listing, everything counts as changed.
class ChangeTracker {
 public:
  struct Changes {
    bool everything = false;
    std::vector<Rectangle> areas;  // the root's coordinates; may overlap
  };

  // Records `o`, shown on this tracker's display list, before it changes (or
  // just after it appeared).
  void record(DisplayObject& o);
  void recordEverything();
  // Everything recorded, with the recorded objects' areas as they are now;
  // starts over with nothing changed.
  Changes take();
  bool anything() const { return everything_ || !objects_.empty(); }

 private:
  static constexpr std::size_t kMaxObjects = 2048;
  bool everything_ = true;
  std::uint64_t generation_ = 1;
  std::vector<Rectangle> areas_;
  std::vector<std::weak_ptr<DisplayObject>> objects_;
};

// The area that `o` and its shown descendants draw over, in the coordinates
// of its topmost ancestor: own drawings, button states, halos of glows,
// within scroll rectangles. Empty when o or an ancestor is hidden.
Rectangle drawnArea(const DisplayObject& o);

}  // namespace engine
