// Scripts through the application's own script host, over headless system
// services in a scratch folder: `log` reads the log file, `saved` the last
// file the save dialog took, `http` and `requests` the network's request log,
// `alert`, `opened` and `exited` the other services. The first byte gives
// the length of a payload that is written to the log and handed to the save
// dialog before the script runs (a PNG header makes `saved` read its size);
// the rest is the script, played against the small scene.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "AppScriptHost.h"
#include "engine/net/NetworkService.h"
#include "engine/script/ScriptRunner.h"
#include "engine/system/SystemServices.h"
#include "foundation/log/LogImpl.h"
#include "fuzz_support.h"
#include "platform/device/SaveDialog.h"
#include "script_support.h"

namespace {

constexpr std::size_t kMaxInput = 64 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > kMaxInput) return 0;
  const std::size_t n = std::min<std::size_t>(data[0], size - 1);
  std::string payload(reinterpret_cast<const char*>(data) + 1, n);
  std::string_view script(reinterpret_cast<const char*>(data) + 1 + n, size - 1 - n);
  if (!fuzz::playable(script)) return 0;

  fuzz::ScratchFolder folder("app-script");
  engine::SystemSettings settings;
  settings.headless = true;
  settings.appDir = folder.path().string();
  settings.storageDir = folder.path().string();
  auto services = engine::SystemServices::create(settings, [](const std::string&) {});
  engine::SystemServices::Installation installed(*services);
  engine::Runtime rt(fuzz::quietRuntime());
  engine::NetworkService network(rt, services->applicationDirectory());
  shell::LogImpl::reset();
  shell::LogImpl::log(payload);
  if (!payload.empty())
    if (auto* dialog = services->headlessSaveDialog())
      (void)dialog->save(platform::Bytes(payload.begin(), payload.end()), "fuzz.png");

  fuzz::showScriptScene(rt);
  tovi::AppScriptHost host(rt, *services);
  engine::ScriptRunner runner(rt, host);
  (void)runner.run(script);
  rt.stage().removeChildren();
  shell::LogImpl::reset();
  return 0;
}
