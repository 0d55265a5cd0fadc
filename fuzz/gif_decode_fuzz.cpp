// GIF decoding of any bytes: no crash, no allocation past the bitmap bounds
// (the screen's size is checked from the header and the first frame's from
// its descriptor, each before anything is allocated for it), nothing read
// past the first frame, and every refusal says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static constexpr platform::Image::Limits kLimits{8191, 16777215};
  std::string error;
  auto image = platform::Image::decode(data, size, kLimits, &error);
  if (!image && error.empty()) std::abort();
  if (image && (!kLimits.fit(image->width(), image->height()) ||
                image->pixels().size() != static_cast<std::size_t>(image->width()) *
                                              static_cast<std::size_t>(image->height())))
    std::abort();
  return 0;
}
