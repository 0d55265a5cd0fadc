#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Bitmap;
class BitmapData;
}  // namespace engine

namespace shell {

// A picture with named rectangles in it, described by XML whose SubTexture
// elements carry the attributes name, x, y, width and height. Each named
// picture is cut out once, with its transparency, and every request gets a
// new smoothed Bitmap showing it.
class BitmapTextureAltas {
 public:
  // Throws std::invalid_argument for a SubTexture without a name or with a
  // size that is not a positive whole number, or one that leaves the picture.
  BitmapTextureAltas(std::shared_ptr<engine::BitmapData> picture, const std::string& xml);

  // A new Bitmap of the named picture; null when the atlas has no such name.
  std::shared_ptr<engine::Bitmap> getBitmap(const std::string& name);
  bool has(const std::string& name) const { return regions_.count(name) != 0; }

 private:
  std::shared_ptr<engine::BitmapData> picture_;
  std::map<std::string, engine::Rectangle> regions_;
  std::map<std::string, std::shared_ptr<engine::BitmapData>> cut_;
};

}  // namespace shell
