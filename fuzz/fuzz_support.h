#pragma once

// What the fuzz targets share: a quiet runtime, one offscreen canvas and
// scratch folders.

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/runtime/Runtime.h"
#include "platform/render/Canvas.h"

namespace fuzz {

inline engine::RuntimeOptions quietRuntime() {
  engine::RuntimeOptions options;
  options.echoConsole = false;
  return options;
}

// One canvas for the whole run: its fonts are loaded once.
inline platform::Canvas& sharedCanvas() {
  static platform::Canvas canvas(800, 480);
  return canvas;
}

// An empty folder of this process under TMPDIR for one input, removed with
// what it holds when the input is done.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    clear();
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() { clear(); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  void clear() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path path_;
};

}  // namespace fuzz
