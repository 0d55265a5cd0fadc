#include "engine/render/Snapshot.h"

#include <fstream>

#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "platform/render/Canvas.h"

namespace engine {

bool writeStagePng(Stage& stage, const std::string& path, std::string* error) {
  auto fail = [&](std::string message) {
    if (error) *error = std::move(message);
    return false;
  };
  platform::Canvas canvas(stage.stageWidth(), stage.stageHeight());
  if (!canvas.valid()) return fail(canvas.error());
  canvas.clear({255, 255, 255, 255});
  Renderer renderer(canvas);
  renderer.render(stage, Matrix{});
  std::string encodeError;
  std::vector<std::uint8_t> png = canvas.toImage().encodePng(&encodeError);
  if (png.empty()) return fail(encodeError);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return fail("cannot open " + path + " for writing");
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  out.close();
  if (!out) return fail("cannot write " + path);
  return true;
}

}  // namespace engine
