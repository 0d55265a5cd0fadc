#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DemoLibrary.h"
#include "SceneViewer.h"
#include "WindowLoop.h"
#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptRunner.h"

namespace {

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  tovi::CommandLine cl = tovi::parseCommandLine(args);
  if (!cl.options) {
    std::cerr << "tovi: " << cl.error << "\n" << tovi::usageText();
    return 2;
  }
  const tovi::AppOptions& options = *cl.options;
  if (options.help) {
    std::cout << tovi::usageText();
    return 0;
  }

  engine::RuntimeOptions ro;
  ro.seed = options.seed;
  engine::Runtime runtime(ro);

  // Until the shell exists, tovi shows one scene: the given one or the demo.
  std::string libraryText{tovi::demoLibraryJson()};
  std::string libraryFile = tovi::kDemoLibraryFile;
  std::string scene = tovi::kDemoScene;
  if (!options.library.empty()) {
    libraryFile = options.library;
    scene = options.scene;
    if (!readFile(libraryFile, libraryText)) {
      std::cerr << "tovi: cannot read library " << libraryFile << "\n";
      return 1;
    }
  }
  std::vector<std::string> errors;
  auto shown = tovi::showScene(runtime, libraryText, libraryFile, scene, errors);
  if (!shown) {
    for (auto& e : errors) std::cerr << e << "\n";
    return 1;
  }

  if (options.headless) {
    engine::ScriptRunner runner(runtime);
    runner.setOutput([](const std::string& line) { std::cout << line << std::endl; });
    return runner.runFile(options.script).ok() ? 0 : 1;
  }
  return tovi::runWindow(runtime);
}
