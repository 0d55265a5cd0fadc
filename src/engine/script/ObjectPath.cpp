#include "engine/script/ObjectPath.h"

#include <functional>
#include <string_view>
#include <unordered_set>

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

namespace {

// One search for the first match of a path's segments below a root. The
// search tries candidates in display order, depth first, and backtracks; a
// pair (object, segment) that found nothing once finds nothing again, so it
// is remembered and never searched twice. That keeps paths with several `**`
// linear in the tree per segment instead of exponential.
class PathSearch {
 public:
  explicit PathSearch(const std::vector<std::string>& segments) : segments_(segments) {}

  // `holder` matched the segments before `index`; matches the rest below it.
  DisplayObject* resolveFrom(DisplayObject& holder, size_t index) {
    if (index == segments_.size()) return &holder;
    const std::string& seg = segments_[index];
    if (seg == "**") {
      // A trailing `**` matches the holder itself (zero levels).
      if (index + 1 == segments_.size()) return &holder;
      return searchDescendants(holder, index + 1);
    }
    const DisplayObjectContainer* container = holder.asContainer();
    if (!container || failedBefore(holder, index, Step::Children)) return nullptr;
    for (const auto& child : container->children()) {
      if (!child || !matches(*child, seg)) continue;
      if (DisplayObject* found = resolveFrom(*child, index + 1)) return found;
    }
    remember(holder, index, Step::Children);
    return nullptr;
  }

 private:
  enum class Step { Children, Descendants };
  struct Key {
    const DisplayObject* object;
    size_t index;
    Step step;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const DisplayObject*>()(k.object) * 31 + k.index * 2 +
             static_cast<size_t>(k.step);
    }
  };

  static bool matches(const DisplayObject& object, const std::string& segment) {
    if (segment.size() > 1 && segment[0] == '@')
      return object.className() == std::string_view(segment).substr(1);
    return object.name() == segment;
  }

  bool failedBefore(const DisplayObject& object, size_t index, Step step) const {
    return failed_.count({&object, index, step}) != 0;
  }
  void remember(const DisplayObject& object, size_t index, Step step) {
    failed_.insert({&object, index, step});
  }

  // Every descendant of `holder`, pre-order, that matches segments_[index] and
  // the rest of the chain below it.
  DisplayObject* searchDescendants(DisplayObject& holder, size_t index) {
    const DisplayObjectContainer* container = holder.asContainer();
    if (!container || failedBefore(holder, index, Step::Descendants)) return nullptr;
    for (const auto& child : container->children()) {
      if (!child) continue;
      if (matches(*child, segments_[index])) {
        if (DisplayObject* found = resolveFrom(*child, index + 1)) return found;
      }
      if (DisplayObject* found = searchDescendants(*child, index)) return found;
    }
    remember(holder, index, Step::Descendants);
    return nullptr;
  }

  const std::vector<std::string>& segments_;
  std::unordered_set<Key, KeyHash> failed_;
};

}  // namespace

DisplayObject* ObjectPath::resolve(DisplayObject& root) const {
  if (segments_.empty()) return nullptr;
  DisplayObject* found = PathSearch(segments_).resolveFrom(root, 0);
  return found == &root ? nullptr : found;
}

}  // namespace engine
