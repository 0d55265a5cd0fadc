#pragma once

// A quiet runtime, headless system services in a scratch folder of their own,
// a script host that reads the runtime's registries, and taps through the
// real hit test: what every headless test and benchmark starts from.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptHost.h"
#include "engine/system/SystemServices.h"

namespace engine {
class DisplayObject;
}

namespace support {

// Runtime options that keep the console to themselves; `seed` 0 keeps the
// runtime's own seed.
engine::RuntimeOptions quietOptions(std::uint64_t seed = 0);

// A folder made fresh under the temporary directory, removed with everything
// in it when it goes.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Headless system services whose application and storage folder is `dir`.
std::unique_ptr<engine::SystemServices> headlessServices(
    const std::filesystem::path& dir = std::filesystem::temp_directory_path());

// Lets scripts read the runtime's registries and, given services, the exit
// code asked for.
class RuntimeScriptHost : public engine::ScriptHost {
 public:
  explicit RuntimeScriptHost(engine::Runtime& rt, engine::SystemServices* services = nullptr)
      : rt_(rt), services_(services) {}
  RuntimeScriptHost(engine::Runtime& rt, engine::SystemServices& services)
      : RuntimeScriptHost(rt, &services) {}
  const engine::StateRegistry* state() const override { return &rt_.state(); }
  const engine::StateRegistry* sounds() const override { return &rt_.sounds(); }
  int exited() const override;

 private:
  engine::Runtime& rt_;
  engine::SystemServices* services_;
};

// The pointer moves to (x, y) on the stage, goes down and comes up there.
void tapAt(engine::Runtime& rt, double x, double y);
// A tap at the centre of the object's stage bounds.
void tapCentre(engine::Runtime& rt, const engine::DisplayObject& object);

// The object at a script path (as `tap` names them) below the stage, or null.
engine::DisplayObject* findByPath(engine::Runtime& rt, const std::string& path);

}  // namespace support
