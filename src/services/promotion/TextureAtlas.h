#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/display/BitmapData.h"

namespace services {

// The GPU framework's texture atlas as the desktop has it: named rectangles of
// one picture, each cut out once into a bitmap of its own (the renderer's
// textures are bitmaps). Parts of a region beyond the picture's edge stay
// transparent.
class TextureAtlas {
 public:
  explicit TextureAtlas(std::shared_ptr<engine::BitmapData> picture);

  // Defines (or redefines) a region; its cut is made again on the next request.
  void addRegion(const std::string& name, const engine::Rectangle& region);
  // The texture of a region; null when there is no region of that name.
  std::shared_ptr<engine::BitmapData> getTexture(const std::string& name);
  // The textures whose names begin with `prefix`, in the order of their names.
  std::vector<std::shared_ptr<engine::BitmapData>> getTextures(const std::string& prefix);

 private:
  std::shared_ptr<engine::BitmapData> picture_;
  std::map<std::string, engine::Rectangle> regions_;
  std::map<std::string, std::shared_ptr<engine::BitmapData>> cut_;
};

}  // namespace services
