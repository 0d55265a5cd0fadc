#include "platform/window/VideoSession.h"

#include <SDL.h>

namespace platform {

VideoSession::VideoSession() {
  // The screen may idle as usual unless keep-awake is asked for.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The renderer draws every frame in software: the window's surface is
  // shown as it is, never uploaded through a GL texture. Where no GPU
  // exists that GL is itself a software rasteriser, a dozen threads that
  // cost several times the drawing. An environment setting
  // (SDL_FRAMEBUFFER_ACCELERATION) still takes precedence.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

VideoSession::~VideoSession() {
  if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace platform
