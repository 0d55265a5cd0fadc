#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// What an encoded image says of itself before any pixel is decoded.
struct ImageHeader {
  enum class Format : std::uint8_t { Png, Jpeg };
  Format format = Format::Png;
  // The size of the picture the decoder will be asked to allocate.
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// Reads the format and size of PNG or JPEG bytes from their header alone;
// anything else (GIF among them: the system's GIF decoder searches damaged
// data for further frames of any size, and nothing here needs GIF), or a
// header without a size, gives nothing and sets *error.
std::optional<ImageHeader> readImageHeader(const std::uint8_t* data, std::size_t size,
                                           std::string* error = nullptr);

}  // namespace platform
