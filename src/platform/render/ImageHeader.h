#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// What an encoded image says of itself before any pixel is decoded.
struct ImageHeader {
  enum class Format : std::uint8_t { Png, Jpeg, Gif };
  Format format = Format::Png;
  // The size of the picture the decoder will be asked to allocate.
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// Reads the format and size of PNG, JPEG or GIF bytes from their header
// alone (for a GIF, its logical screen, which its first frame is drawn on);
// anything else, or a header without a size, gives nothing and sets *error.
std::optional<ImageHeader> readImageHeader(const std::uint8_t* data, std::size_t size,
                                           std::string* error = nullptr);

}  // namespace platform
