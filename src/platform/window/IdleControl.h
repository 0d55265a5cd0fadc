#pragma once

#include <memory>

namespace platform {

// Whether the screen may dim, lock or start its saver while the app runs.
// Normal idle mode is the default; keep-awake holds the screen on until
// idle mode is allowed again.
class IdleControl {
 public:
  virtual ~IdleControl() = default;
  virtual void keepAwake() = 0;
  virtual void allowIdle() = 0;
  virtual bool keepingAwake() const = 0;
};

// Only records the mode: for headless runs.
class HeadlessIdleControl : public IdleControl {
 public:
  void keepAwake() override { awake_ = true; }
  void allowIdle() override { awake_ = false; }
  bool keepingAwake() const override { return awake_; }

 private:
  bool awake_ = false;
};

// Tells the desktop's screen saver. Keeps the video system started while it
// lives, since the screen saver can only be steered while it runs; the mode
// ends with it.
std::unique_ptr<IdleControl> makeDesktopIdleControl();

}  // namespace platform
