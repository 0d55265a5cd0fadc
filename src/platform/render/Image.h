#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A pixel buffer of 32-bit words 0xAARRGGBB (straight alpha), row by row.
class Image {
 public:
  Image() = default;
  Image(int width, int height, std::uint32_t argb = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  std::vector<std::uint32_t>& pixels() { return pixels_; }
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  // 0 outside the image.
  std::uint32_t pixel(int x, int y) const;
  void setPixel(int x, int y, std::uint32_t argb);

  // The largest picture decode() takes, checked against the size its header
  // declares before any pixel is allocated.
  struct Limits {
    int maxSide;
    std::int64_t maxPixels;
    bool fit(std::int64_t width, std::int64_t height) const {
      return width >= 1 && height >= 1 && width <= maxSide && height <= maxSide &&
             width * height <= maxPixels;
    }
  };
  // Decodes PNG, JPEG or GIF bytes (a GIF's first frame); on failure (other
  // bytes, a size past `limits`) returns nothing and sets *error.
  static std::optional<Image> decode(const std::uint8_t* data, std::size_t size,
                                     const Limits& limits, std::string* error = nullptr);
  // PNG bytes of the image; empty on failure with *error set.
  std::vector<std::uint8_t> encodePng(std::string* error = nullptr) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace platform
