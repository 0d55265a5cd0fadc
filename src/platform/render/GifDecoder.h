#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/render/Image.h"

namespace platform {

// Decodes the first frame of GIF bytes (giflib, record by record) onto a
// picture of the logical screen's size: the frame at its place, its
// transparent colour and whatever the frame leaves uncovered fully
// transparent. The screen's size must already be within `limits`; the
// frame's own size is checked against them before any of its rows is read.
// Nothing after the first frame is read. On failure returns nothing and sets
// *error.
std::optional<Image> decodeGif(const std::uint8_t* data, std::size_t size,
                               const Image::Limits& limits, std::string* error = nullptr);

}  // namespace platform
