/*
 * Walks a JSON tree with an explicit stack of value and depth pairs held on the heap; boundedDump
 * measures first because dump() recurses.
 */
#include "services/util/JsonDepth.h"

#include <utility>
#include <vector>

namespace services {

std::size_t jsonDepth(const nlohmann::json& value, std::size_t limit) {
  std::size_t deepest = 0;
  std::vector<std::pair<const nlohmann::json*, std::size_t>> open{{&value, 1}};
  while (!open.empty()) {
    auto [v, depth] = open.back();
    open.pop_back();
    deepest = std::max(deepest, depth);
    if (deepest > limit) return deepest;
    // Iterating a scalar json yields the scalar itself, so without this test a plain 5 would count
    // as nested.
    if (v->is_structured())
      for (const auto& child : *v) open.emplace_back(&child, depth + 1);
  }
  return deepest;
}

std::string boundedDump(const nlohmann::json& value, std::size_t limit) {
  if (jsonDepth(value, limit) > limit)
    return "(JSON nested deeper than " + std::to_string(limit) + " levels)";
  return value.dump();
}

}  // namespace services
