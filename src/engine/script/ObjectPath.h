#pragma once

#include <string>
#include <vector>

namespace engine {

class DisplayObject;

// A dotted chain of instance names from the stage. A segment `**` matches any
// depth (zero or more levels), a segment `@Name` an object whose class name is
// Name. Children are searched in display order, depth first, and the first
// object that matches the whole chain wins. A search takes time linear in the
// size of the tree for each segment, however many `**` the path holds.
class ObjectPath {
 public:
  // Splits `text` at dots; returns false with `error` set on an empty segment.
  static bool parse(const std::string& text, ObjectPath& out, std::string& error);
  static ObjectPath fromSegments(std::vector<std::string> segments, std::string text);

  // The first match below `root` (root itself is never a match), or null.
  DisplayObject* resolve(DisplayObject& root) const;

  const std::string& text() const { return text_; }
  const std::vector<std::string>& segments() const { return segments_; }

 private:
  std::vector<std::string> segments_;
  std::string text_;
};

}  // namespace engine
