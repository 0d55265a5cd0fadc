/*
 * Sets up and drives the engine for tests without a window: quiet options and headless services
 * come first, then taps go through the runtime's pointer in stage coordinates, and objects are
 * found from the stage by path.
 */
#include "support/Headless.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/script/ObjectPath.h"

namespace support {

engine::RuntimeOptions quietOptions(std::uint64_t seed) {
  engine::RuntimeOptions o;
  o.echoConsole = false;
  if (seed != 0) o.seed = seed;
  return o;
}

ScratchDir::ScratchDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "tovi-test-XXXXXX").string();
  // mkdtemp writes the real name over the X's in place, so `tmpl` holds the folder's path only
  // after this call.
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a folder from " + tmpl);
  path_ = tmpl;
}

ScratchDir::~ScratchDir() {
  // With an error code, remove_all reports failure without throwing filesystem_error, which would
  // end the program if it left a destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::unique_ptr<engine::SystemServices> headlessServices(const std::filesystem::path& dir) {
  engine::SystemSettings settings;
  settings.headless = true;
  settings.appDir = dir.string();
  settings.storageDir = settings.appDir;
  return engine::SystemServices::create(settings, [](const std::string&) {});
}

int RuntimeScriptHost::exited() const {
  return services_ ? services_->appControl().exitCode() : engine::ScriptHost::exited();
}

void tapAt(engine::Runtime& rt, double x, double y) {
  rt.pointer().move(x, y);
  rt.pointer().down(x, y);
  rt.pointer().up(x, y);
}

void tapCentre(engine::Runtime& rt, const engine::DisplayObject& object) {
  const engine::Rectangle b = object.getBounds(&rt.stage());
  tapAt(rt, b.x + b.width / 2, b.y + b.height / 2);
}

engine::DisplayObject* findByPath(engine::Runtime& rt, const std::string& path) {
  engine::ObjectPath parsed;
  std::string why;
  if (!engine::ObjectPath::parse(path, parsed, why)) return nullptr;
  return parsed.resolve(rt.stage());
}

}  // namespace support
