/*
 * Builds a dotted path for a display object by climbing its parents, collecting an id or name at
 * each step, and joining them in reverse, outermost first.
 */
#include "foundation/util/NameUtil.h"

#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"

namespace shell {
namespace {

bool isStage(const engine::DisplayObject* o) {
  return dynamic_cast<const engine::Stage*>(o) != nullptr;
}

std::string nameOf(const engine::DisplayObject* o) {
  if (auto* withId = dynamic_cast<const HasId*>(o)) {
    std::string id = withId->id();
    if (!id.empty()) return id;
  }
  return o->name();
}

}  // namespace

std::optional<std::string> NameUtil::displayObjectToString(const engine::DisplayObject* obj) {
  if (!obj) return std::nullopt;
  std::vector<std::string> parts;
  for (const engine::DisplayObject* o = obj; o; o = o->parent()) {
    const engine::DisplayObject* parent = o->parent();
    // Stops before the stage's direct child is named: from b in a in the root, "b" and "a" are
    // collected. Starting at the root itself leaves the list empty, hence no result.
    if (parent && isStage(parent)) break;
    // The stage itself, reached only when `obj` is the stage, is not named.
    if (isStage(o)) break;
    parts.push_back(nameOf(o));
  }
  if (parts.empty()) return std::nullopt;
  std::string out;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    if (it != parts.rbegin()) out += ".";
    out += *it;
  }
  return out;
}

}  // namespace shell
