#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// PNG bytes (8-bit RGBA) of `height` rows of `width` 0xAARRGGBB words, `stride`
// words apart. Written for speed: each row is filtered against its left
// neighbour and deflated as runs, which keeps flat areas small. Empty on
// failure with *error set.
std::vector<std::uint8_t> encodePng(const std::uint32_t* argb, int width, int height, int stride,
                                    std::string* error = nullptr);

}  // namespace platform
