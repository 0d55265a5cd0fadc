#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptHost.h"
#include "engine/system/SystemServices.h"
#include "platform/device/UrlOpener.h"

namespace crumpla_host {

// What scripts read of the host: the game's state and sounds, the last
// address opened and the exit code.
class HostScriptHost : public engine::ScriptHost {
 public:
  HostScriptHost(engine::Runtime& runtime, engine::SystemServices& services)
      : runtime_(runtime), services_(services) {}

  const engine::StateRegistry* state() const override { return &runtime_.state(); }
  const engine::StateRegistry* sounds() const override { return &runtime_.sounds(); }
  std::string opened() const override {
    auto* opener = services_.headlessUrlOpener();
    return opener ? opener->lastOpened() : std::string();
  }
  int exited() const override { return services_.appControl().exitCode(); }

 private:
  engine::Runtime& runtime_;
  engine::SystemServices& services_;
};

}  // namespace crumpla_host
