/*
 * Switches SDL's screen saver to match, then records the state in the base class.
 */
#include <SDL.h>

#include "platform/device/AppControl.h"

namespace platform {

void DesktopAppControl::setKeepAwake(bool on) {
  if (on) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
  AppControl::setKeepAwake(on);
}

}  // namespace platform
