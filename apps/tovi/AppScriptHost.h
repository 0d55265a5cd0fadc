#pragma once

#include "engine/script/ScriptHost.h"

namespace engine {
class SystemServices;
}

namespace tovi {

// What scripts read of the application: the log file, the URL opener, the
// native alert and the exit code, from the headless system services.
class AppScriptHost : public engine::ScriptHost {
 public:
  explicit AppScriptHost(engine::SystemServices& services) : services_(services) {}

  std::string log() const override;
  std::string opened() const override;
  std::string alert() const override;
  int exited() const override;
  void answerNextAlert(int button) override;

 private:
  engine::SystemServices& services_;
};

}  // namespace tovi
