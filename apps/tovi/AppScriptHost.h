#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptHost.h"

namespace engine {
class SystemServices;
}

namespace tovi {

// What scripts read of the application: the log file, the URL opener, the
// native alert and the exit code, from the headless system services.
class AppScriptHost : public engine::ScriptHost {
 public:
  AppScriptHost(engine::Runtime& runtime, engine::SystemServices& services)
      : runtime_(runtime), services_(services) {}

  const engine::StateRegistry* state() const override { return &runtime_.state(); }
  const engine::StateRegistry* sounds() const override { return &runtime_.sounds(); }
  std::string log() const override;
  std::string opened() const override;
  std::string alert() const override;
  std::string saved() const override;
  int exited() const override;
  void answerNextAlert(std::optional<int> button) override;

 private:
  engine::Runtime& runtime_;
  engine::SystemServices& services_;
};

}  // namespace tovi
