/*
 * Turns the command line into one run: the shell or a single viewer scene on the stage, played
 * headless from a script, in a window from a script, or in a window by hand. Global settings are
 * written first, then the runtime, the environment on top of it and the content follow in that
 * order. The exit code is 2 for a bad command line, shot folder or unplayable script, and 1 for a
 * scene that cannot be shown or a script that fails; an unscripted window run passes on the code
 * the application asked for.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "AppScriptHost.h"
#include "CommandLine.h"
#include "DeviceMixer.h"
#include "SceneViewer.h"
#include "ShellApp.h"
#include "engine/display/Stage.h"
#include "engine/render/RedrawCheck.h"
#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptRunner.h"
#include "engine/sound/SoundMixer.h"
#include "engine/system/SystemServices.h"
#include "engine/window/WindowLoop.h"
#include "foundation/config/GameInfo.h"
#include "platform/fs/Directories.h"
#include "platform/fs/FileSystem.h"
#include "services/ServiceSettings.h"
#include "services/ad/AdNetworks.h"
#include "services/ad/DesktopAdNetworks.h"

namespace {

// The application folder: the executable's folder unless --app-dir says otherwise.
std::string applicationDirectory(const tovi::AppOptions& options) {
  if (!options.appDir.empty()) return options.appDir;
  auto exeDir = platform::executableDirectory();
  // Empty when the executable's folder cannot be found, so callers must expect an empty path.
  return exeDir ? exeDir.value() : std::string();
}

// Named sounds are files in assets/sounds of the application folder.
std::string soundDirectory(const tovi::AppOptions& options) {
  std::string appDir = applicationDirectory(options);
  // Joining onto an empty folder would name a path relative to the working directory, so the empty
  // result is passed on instead.
  if (appDir.empty()) return {};
  return platform::joinPath(platform::joinPath(appDir, "assets"), "sounds");
}

// The module files a --game can name, for the message when it names none.
std::string moduleNames(const std::string& moduleDir) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code overload a missing folder does not throw; the loop runs zero times and the
  // answer is "none".
  for (const auto& entry : std::filesystem::directory_iterator(moduleDir, ec))
    if (entry.path().extension() == ".so") names.push_back(entry.path().stem().string());
  // Directory order is unspecified, so sorting keeps the message stable: b.so and a.so give "a,
  // b".
  std::sort(names.begin(), names.end());
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "none" : out;
}

// Shows one symbol of a game module and library files in place of the games.
bool showViewerScene(engine::Runtime& runtime, const tovi::AppOptions& options,
                     std::unique_ptr<tovi::Scene>& scene) {
  tovi::SceneSource source;
  source.libraryFiles = options.libraries;
  // Without a game the module path stays empty and the scene comes from the library files alone.
  if (!options.game.empty()) {
    const std::string moduleDir = platform::joinPath(applicationDirectory(options), "module");
    source.moduleFile = platform::joinPath(moduleDir, options.game + ".so");
    std::error_code ec;
    // Checked before loading so that a mistyped name is answered with the list of modules. A file
    // system error also reads as "not a regular file".
    if (!std::filesystem::is_regular_file(source.moduleFile, ec)) {
      std::cerr << "tovi: --game: no module " << source.moduleFile
                << " (modules: " << moduleNames(moduleDir) << ")\n";
      return false;
    }
  }
  std::vector<std::string> errors;
  scene = tovi::showScene(runtime, source, options.scene, errors);
  if (!scene) {
    for (auto& e : errors) std::cerr << e << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Skips the program name. With argc 0 there is none, and starting at argv + 1 would put the
  // beginning of the range behind its end.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  tovi::CommandLine cl = tovi::parseCommandLine(args);
  if (!cl.options) {
    std::cerr << "tovi: " << cl.error << "\n" << tovi::usageText();
    return 2;
  }
  // A reference into `cl`, which must therefore stay alive and unchanged until main returns.
  const tovi::AppOptions& options = *cl.options;
  if (options.help) {
    std::cout << tovi::usageText();
    return 0;
  }

  services::AdNetworks::useDesktopStandIns(options.adSupport);
  // The publisher and the --set values are global state, written before the shell is created so
  // that its boot finds them in place.
  if (!options.publisher.empty()) services::ServiceSettings::publisherHost() = options.publisher;
  for (const auto& [key, value] : options.settings) {
    if (!shell::GameInfo::set(key, value)) {
      std::cerr << "tovi: --set: the configuration has no key '" << key << "'\n"
                << tovi::usageText();
      return 2;
    }
  }

  engine::RuntimeOptions ro;
  ro.seed = options.seed;
  engine::Runtime runtime(ro);
  // The app's desktop banner stand-in lies in a strip of its own under the stage.
  if (options.scene.empty()) runtime.stage().setStripBelow(services::standin::kBannerStripRows);
  // A headless run keeps the mixer the runtime came with.
  if (!options.headless) {
    runtime.setSoundMixer(tovi::makeDesktopMixer());
    runtime.sound().setSoundDirectory(soundDirectory(options));
  }
  // Declared after the runtime and so destroyed before it: the environment's destructor still
  // clears the runtime's stage.
  tovi::ShellEnvironment environment(runtime, options);

  std::unique_ptr<tovi::Scene> scene;
  if (!options.scene.empty()) {
    // The viewer scene replaces the shell, but the environment's services are set up in both
    // cases.
    if (!showViewerScene(runtime, options, scene)) return 1;
  } else {
    environment.startShell();
  }

  if (!options.shotDir.empty()) {
    std::error_code made;
    // A folder that already exists is not an error, so a shot folder can be used again.
    std::filesystem::create_directories(options.shotDir, made);
    if (made) {
      std::cerr << "tovi: cannot make the shot folder " << options.shotDir << ": " << made.message()
                << "\n";
      return 2;
    }
  }
  if (options.headless) {
    tovi::AppScriptHost host(runtime, environment.services());
    engine::ScriptRunner runner(runtime, host);
    // std::endl flushes each line, so a reader on a pipe sees the output while the script is still
    // playing.
    runner.setOutput([](const std::string& line) { std::cout << line << std::endl; });
    runner.setShotDir(options.shotDir);
    std::unique_ptr<engine::RedrawCheck> redraw;
    if (options.checkRedraw) {
      redraw = std::make_unique<engine::RedrawCheck>(runtime.stage());
      // The hook refers to the local `redraw`, which has to exist for as long as ticks are played
      // with the hook set.
      runtime.setRenderHook([&redraw] { redraw->afterTick(); });
    }
    const engine::ScriptResult result = runner.runFile(options.script);
    if (result.unplayable) return 2;
    const bool ok = result.ok();
    if (!redraw) return ok ? 0 : 1;
    // The hook is taken off first; the last comparison, of the state the script ended in, is then
    // made by a direct call.
    runtime.setRenderHook(nullptr);
    const bool same = redraw->compareNow();
    std::cout << "redraw: " << redraw->comparisons() << " comparisons, " << redraw->differences()
              << " differed";
    if (!same || redraw->differences() > 0) std::cout << ": " << redraw->firstDifference();
    std::cout << std::endl;
    // A script that passes still gives 1 when a comparison differed.
    return ok && redraw->differences() == 0 ? 0 : 1;
  }
  if (!options.script.empty()) {
    // The same script, played on the window's ticks.
    tovi::AppScriptHost host(runtime, environment.services());
    engine::ScriptRunner runner(runtime, host);
    runner.setOutput([](const std::string& line) { std::cout << line << std::endl; });
    runner.setShotDir(options.shotDir);
    // A script that cannot be played is refused before a window opens.
    if (!runner.startFile(options.script)) {
      runner.finish();
      return 2;
    }
    const int code = engine::runWindow(runtime, &runner, options.unpaced);
    const bool ok = runner.finish().ok();
    // The window's code comes first: 3 with a passing script gives 3, while 0 with a failed script
    // gives 1.
    return code != 0 ? code : ok ? 0 : 1;
  }
  int code = engine::runWindow(runtime);
  int asked = environment.services().appControl().exitCode();
  // A negative value means no exit code was asked for. Asked 0 returns 0 whatever the loop
  // returned; asked -1 returns the loop's code.
  return asked >= 0 ? asked : code;
}
