// Image decoding (PNG, JPEG and GIF) of any bytes: no crash, no allocation past
// the bitmap bounds (the size is checked from the header first), and every
// refusal says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/display/BitmapData.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Runtime runtime(fuzz::quietRuntime());
  std::vector<std::uint8_t> bytes(data, data + size);
  std::string error;
  auto bitmap = engine::BitmapData::decode(bytes, &error);
  if (!bitmap && error.empty()) std::abort();
  if (bitmap && (bitmap->width() < 1 || bitmap->height() < 1 ||
                 bitmap->pixels().size() != static_cast<std::size_t>(bitmap->width()) *
                                                static_cast<std::size_t>(bitmap->height())))
    std::abort();
  return 0;
}
