/*
 * Cuts named rectangles out of one picture on first request and keeps each cut, so repeated
 * requests for a name share one bitmap.
 */
#include "services/promotion/TextureAtlas.h"

#include <algorithm>

namespace services {

TextureAtlas::TextureAtlas(std::shared_ptr<engine::BitmapData> picture)
    : picture_(std::move(picture)) {}

void TextureAtlas::addRegion(const std::string& name, const engine::Rectangle& region) {
  regions_[name] = region;
  // Otherwise the old cut would still be served for the new rectangle.
  cut_.erase(name);
}

std::shared_ptr<engine::BitmapData> TextureAtlas::getTexture(const std::string& name) {
  auto region = regions_.find(name);
  if (region == regions_.end() || !picture_) return nullptr;
  auto& texture = cut_[name];
  if (!texture) {
    const engine::Rectangle& r = region->second;
    // Sizes lose their fraction but stay at least 1: a width of 0.5 becomes 1.
    texture = std::make_shared<engine::BitmapData>(std::max(1, static_cast<int>(r.width)),
                                                   std::max(1, static_cast<int>(r.height)), true,
                                                   0x00000000);
    texture->copyPixels(*picture_, r, engine::Point{0, 0});
  }
  return texture;
}

std::vector<std::shared_ptr<engine::BitmapData>> TextureAtlas::getTextures(
    const std::string& prefix) {
  std::vector<std::shared_ptr<engine::BitmapData>> out;
  // The map sorts names as text, so "a10" comes before "a2".
  for (const auto& [name, region] : regions_)
    if (name.rfind(prefix, 0) == 0) out.push_back(getTexture(name));
  return out;
}

}  // namespace services
