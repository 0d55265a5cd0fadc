/*
 * Steers the desktop's screen saver through SDL. The object holds one start of SDL's video
 * subsystem from constructor to destructor, and the mode can be switched in between.
 */
#include <SDL.h>

#include "platform/window/IdleControl.h"

namespace platform {

namespace {

class DesktopIdleControl : public IdleControl {
 public:
  // The hint is set before video starts because SDL reads it during that start.
  DesktopIdleControl() {
    // Started without keep-awake the screen idles as usual.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  ~DesktopIdleControl() override {
    // SDL counts subsystem starts, so only a start that succeeded may be paired with a quit.
    if (!video_) return;
    SDL_EnableScreenSaver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  DesktopIdleControl(const DesktopIdleControl&) = delete;
  DesktopIdleControl& operator=(const DesktopIdleControl&) = delete;

  void keepAwake() override {
    awake_ = true;
    SDL_DisableScreenSaver();
  }
  void allowIdle() override {
    awake_ = false;
    SDL_EnableScreenSaver();
  }
  bool keepingAwake() const override { return awake_; }

 private:
  bool video_ = false;
  bool awake_ = false;
};

}  // namespace

std::unique_ptr<IdleControl> makeDesktopIdleControl() {
  return std::make_unique<DesktopIdleControl>();
}

}  // namespace platform
