#pragma once

#include <memory>

#include "CommandLine.h"

namespace engine {
class Runtime;
class SystemServices;
class NetworkService;
}  // namespace engine

namespace tovi {

// The platform services the shell runs on, alive for the whole run.
class ShellEnvironment {
 public:
  ShellEnvironment(engine::Runtime& runtime, const AppOptions& options);
  ~ShellEnvironment();
  ShellEnvironment(const ShellEnvironment&) = delete;
  ShellEnvironment& operator=(const ShellEnvironment&) = delete;

  engine::SystemServices& services() { return *services_; }
  // Puts the application's root on the stage; the boot chain runs from there.
  void startShell();

 private:
  engine::Runtime& runtime_;
  AppOptions options_;
  std::unique_ptr<engine::SystemServices> services_;
  std::unique_ptr<class SystemServicesInstall> install_;
  std::unique_ptr<engine::NetworkService> network_;
};

}  // namespace tovi
