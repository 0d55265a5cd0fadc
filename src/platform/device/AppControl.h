#pragma once

#include <optional>

namespace platform {

// The application's requests to the system: ending with an exit code and
// keeping the screen awake. The request to exit is recorded for the main
// loop to act on, so everything shuts down in order.
class AppControl {
 public:
  virtual ~AppControl() = default;
  void requestExit(int code) { exitCode_ = code; }
  // The code asked for, or -1 while no exit was asked for.
  int exitCode() const { return exitCode_.value_or(-1); }
  bool exitRequested() const { return exitCode_.has_value(); }
  virtual void setKeepAwake(bool on) { keepAwake_ = on; }
  bool keepAwake() const { return keepAwake_; }

 private:
  std::optional<int> exitCode_;
  bool keepAwake_ = false;
};

// Also turns the system's screen saver off while keep-awake is on.
class DesktopAppControl : public AppControl {
 public:
  void setKeepAwake(bool on) override;
};

}  // namespace platform
