#include "engine/script/ObjectPath.h"

#include "engine/display/DisplayObjectContainer.h"

namespace engine {

bool ObjectPath::parse(const std::string& text, ObjectPath& out, std::string& error) {
  std::vector<std::string> segments;
  size_t start = 0;
  while (true) {
    size_t dot = text.find('.', start);
    std::string seg =
        text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (seg.empty() || seg == "@") {
      error = "bad path '" + text + "'";
      return false;
    }
    // Consecutive `**` mean the same as one.
    if (!(seg == "**" && !segments.empty() && segments.back() == "**")) segments.push_back(seg);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  out = fromSegments(std::move(segments), text);
  return true;
}

ObjectPath ObjectPath::fromSegments(std::vector<std::string> segments, std::string text) {
  ObjectPath p;
  p.segments_ = std::move(segments);
  p.text_ = std::move(text);
  return p;
}

DisplayObject* ObjectPath::resolve(DisplayObject& root) const {
  if (segments_.empty()) return nullptr;
  DisplayObject* found = resolveFrom(root, 0);
  return found == &root ? nullptr : found;
}

bool ObjectPath::matches(const DisplayObject& object, const std::string& segment) const {
  if (segment.size() > 1 && segment[0] == '@') return object.className() == segment.substr(1);
  return object.name() == segment;
}

// `holder` matched the segments before `index`; matches the rest below it.
DisplayObject* ObjectPath::resolveFrom(DisplayObject& holder, size_t index) const {
  if (index == segments_.size()) return &holder;
  const std::string& seg = segments_[index];
  if (seg == "**") {
    // A trailing `**` matches the holder itself (zero levels).
    if (index + 1 == segments_.size()) return &holder;
    return searchDescendants(holder, index + 1);
  }
  const DisplayObjectContainer* container = holder.asContainer();
  if (!container) return nullptr;
  for (const auto& child : container->children()) {
    if (!child || !matches(*child, seg)) continue;
    if (DisplayObject* found = resolveFrom(*child, index + 1)) return found;
  }
  return nullptr;
}

// Every descendant of `holder`, pre-order, that matches segments_[index] and
// the rest of the chain below it.
DisplayObject* ObjectPath::searchDescendants(DisplayObject& holder, size_t index) const {
  const DisplayObjectContainer* container = holder.asContainer();
  if (!container) return nullptr;
  for (const auto& child : container->children()) {
    if (!child) continue;
    if (matches(*child, segments_[index])) {
      if (DisplayObject* found = resolveFrom(*child, index + 1)) return found;
    }
    if (DisplayObject* found = searchDescendants(*child, index)) return found;
  }
  return nullptr;
}

}  // namespace engine
