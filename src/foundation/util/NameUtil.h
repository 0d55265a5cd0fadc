#pragma once

#include <optional>
#include <string>

namespace engine {
class DisplayObject;
}

namespace shell {

// Display objects that carry an `id` besides their name implement this; a
// non-empty id stands for the object in its path.
class HasId {
 public:
  virtual ~HasId() = default;
  virtual std::string id() const = 0;
};

class NameUtil {
 public:
  // The dotted names from the outermost object below the stage's direct
  // child down to `obj` (a clip b in a clip a in the root gives "a.b").
  // Nothing for a null object or a direct child of the stage. An object off
  // the display list is named up to the top of its own chain.
  static std::optional<std::string> displayObjectToString(const engine::DisplayObject* obj);
};

}  // namespace shell
