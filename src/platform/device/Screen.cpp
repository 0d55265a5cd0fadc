#include "platform/device/Screen.h"

#include <SDL.h>

#include "platform/window/VideoSession.h"
#include "platform/window/Window.h"

namespace platform {

std::optional<ScreenSize> primaryDisplaySize() {
  if (!displayAvailable()) return std::nullopt;
  // Leaves video running if a window or a longer session already started it.
  VideoSession video;
  if (!video.ok()) return std::nullopt;
  SDL_Rect r{};
  if (SDL_GetDisplayBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) return std::nullopt;
  return ScreenSize{r.w, r.h};
}

}  // namespace platform
