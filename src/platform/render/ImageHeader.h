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
  // The largest picture the decoder will be asked to allocate: for a GIF the
  // largest of its screen, its frames and any frame a byte of it could start
  // (the decoder searches undecodable data for further frames).
  std::int64_t width = 0;
  std::int64_t height = 0;
  // A GIF cut short or with bytes between its blocks that start none: the
  // decoder would look through them for frames this reading cannot know.
  bool damaged = false;
};

// Reads the format and size of PNG, JPEG or GIF bytes from their header
// alone; anything else, or a header without a size, gives nothing and sets
// *error.
std::optional<ImageHeader> readImageHeader(const std::uint8_t* data, std::size_t size,
                                           std::string* error = nullptr);

}  // namespace platform
