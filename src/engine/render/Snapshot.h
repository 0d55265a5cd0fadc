#pragma once

#include <memory>
#include <string>

namespace platform {
class Canvas;
}

namespace engine {

class Stage;

// Pictures of a stage written as PNG files, one after another: the canvas
// and its fonts and image textures are made once and kept for the next
// picture (made anew only when the stage changes size).
class StageSnapshots {
 public:
  StageSnapshots();
  ~StageSnapshots();
  StageSnapshots(const StageSnapshots&) = delete;
  StageSnapshots& operator=(const StageSnapshots&) = delete;

  // Renders the whole stage at stage size on white and writes it as a PNG
  // file. Returns false with *error set when the image cannot be made or written.
  bool write(Stage& stage, const std::string& path, std::string* error);

 private:
  std::unique_ptr<platform::Canvas> canvas_;
};

// One picture, with a canvas of its own.
bool writeStagePng(Stage& stage, const std::string& path, std::string* error);

}  // namespace engine
