#include "engine/render/Snapshot.h"

#include <fstream>

#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "platform/render/Canvas.h"
#include "platform/render/PngEncoder.h"

namespace engine {

StageSnapshots::StageSnapshots() = default;
StageSnapshots::~StageSnapshots() = default;

bool StageSnapshots::write(Stage& stage, const std::string& path, std::string* error) {
  auto fail = [&](std::string message) {
    if (error) *error = std::move(message);
    return false;
  };
  if (!canvas_ || canvas_->width() != stage.stageWidth() ||
      canvas_->height() != stage.stageHeight()) {
    std::shared_ptr<platform::FontLibrary> fonts = canvas_ ? canvas_->sharedFonts() : nullptr;
    canvas_ = std::make_unique<platform::Canvas>(stage.stageWidth(), stage.stageHeight(),
                                                 std::move(fonts));
  }
  platform::Canvas& canvas = *canvas_;
  if (!canvas.valid()) return fail(canvas.error());
  canvas.clear({255, 255, 255, 255});
  Renderer renderer(canvas);
  renderer.render(stage, Matrix{});
  std::string encodeError;
  const platform::Canvas::PixelView view = canvas.view();
  std::vector<std::uint8_t> png =
      platform::encodePng(view.pixels, view.width, view.height, view.stride, &encodeError);
  if (png.empty()) return fail(encodeError);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return fail("cannot open " + path + " for writing");
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  out.close();
  if (!out) return fail("cannot write " + path);
  return true;
}

bool writeStagePng(Stage& stage, const std::string& path, std::string* error) {
  return StageSnapshots().write(stage, path, error);
}

}  // namespace engine
