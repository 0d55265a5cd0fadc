#pragma once

#include <optional>
#include <string>

namespace engine {

struct KeyPress {
  unsigned keyCode = 0;
  unsigned charCode = 0;
};

// The key a script names: back, f2, enter, space, escape, left, up, right,
// down, or one letter or digit (case does not matter). nullopt when unknown.
std::optional<KeyPress> keyFromName(const std::string& name);

}  // namespace engine
