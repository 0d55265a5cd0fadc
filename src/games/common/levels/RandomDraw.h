#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"

namespace common::levels {

// Draws one of the demands still `left` from the engine's seeded random
// source, uniformly, and removes it, so that each comes once and every order
// can occur. Nothing when none is left.
inline std::optional<std::string> drawOnce(std::vector<std::string>& left) {
  if (left.empty()) return std::nullopt;
  const double r = engine::Runtime::current().random().next();
  const auto at =
      std::min(left.size() - 1, static_cast<std::size_t>(r * static_cast<double>(left.size())));
  std::string drawn = std::move(left[at]);
  left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  return drawn;
}

}  // namespace common::levels
