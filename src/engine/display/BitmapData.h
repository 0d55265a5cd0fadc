#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class DisplayObject;

// A rectangle of 32-bit pixels 0xAARRGGBB (straight alpha). An opaque bitmap
// keeps every pixel's alpha at 0xFF.
class BitmapData {
 public:
  // Throws std::invalid_argument for a size outside 1..8191 per side or over
  // 16,777,215 pixels.
  BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);

  int width() const { return width_; }
  int height() const { return height_; }
  bool transparent() const { return transparent_; }
  Rectangle rect() const {
    return {0, 0, static_cast<double>(width_), static_cast<double>(height_)};
  }

  // 0 outside the bitmap.
  std::uint32_t getPixel32(int x, int y) const;
  std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
  void setPixel32(int x, int y, std::uint32_t argb);
  void setPixel(int x, int y, std::uint32_t rgb) { setPixel32(x, y, 0xFF000000u | rgb); }

  // Sets the pixels of the rectangle (clipped to the bitmap).
  void fillRect(const Rectangle& rect, std::uint32_t argb);
  // Copies a rectangle of `source` (which may be this bitmap) to destPoint, unblended.
  void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint);
  // Draws `source` over the pixels as it looks in its own coordinates (its own
  // transform ignored, its children's applied), through `matrix` when given and
  // within `clipRect` (bitmap coordinates) when given.
  void draw(const DisplayObject& source, const std::optional<Matrix>& matrix = std::nullopt,
            const std::optional<Rectangle>& clipRect = std::nullopt, bool smoothing = false);

  // PNG bytes; empty on failure with *error set.
  std::vector<std::uint8_t> encodePng(std::string* error = nullptr) const;
  // Decodes PNG, JPEG or GIF bytes into a transparent bitmap (of a GIF, its
  // first frame on its logical screen; later frames are not read); null on
  // failure with *error set.
  static std::shared_ptr<BitmapData> decode(const std::vector<std::uint8_t>& bytes,
                                            std::string* error = nullptr);
  std::shared_ptr<BitmapData> clone() const;

  const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  // Changes on every modification; renderers keep their copies by it.
  std::uint64_t version() const { return version_; }
  // Expires with the bitmap.
  std::weak_ptr<const void> lifeToken() const { return life_; }

  // The objects that show these pixels hear of every change to them.
  void addViewer(DisplayObject* viewer);
  void removeViewer(DisplayObject* viewer);

 private:
  void touched();
  // Non-owning; each viewer removes itself when it goes. A copy of the pixels has none.
  struct Viewers {
    std::vector<DisplayObject*> list;
    Viewers() = default;
    Viewers(const Viewers&) {}
    Viewers& operator=(const Viewers&) { return *this; }
  };
  Viewers viewers_;
  int width_;
  int height_;
  bool transparent_;
  std::vector<std::uint32_t> pixels_;
  std::uint64_t version_ = 1;
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace engine
