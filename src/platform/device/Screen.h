#pragma once

#include <optional>

namespace platform {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// The bounds of the primary display, when a display is available.
std::optional<ScreenSize> primaryDisplaySize();

}  // namespace platform
