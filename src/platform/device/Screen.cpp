#include "platform/device/Screen.h"

#include <SDL.h>

#include "platform/window/Window.h"

namespace platform {

std::optional<ScreenSize> primaryDisplaySize() {
  if (!displayAvailable()) return std::nullopt;
  // Reference-counted: leaves video running if a window already started it.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::nullopt;
  SDL_Rect r{};
  bool ok = SDL_GetDisplayBounds(0, &r) == 0 && r.w > 0 && r.h > 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (!ok) return std::nullopt;
  return ScreenSize{r.w, r.h};
}

}  // namespace platform
