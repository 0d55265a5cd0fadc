// The store decoder on any text: it must never crash, and whatever it accepts
// must survive an encode and decode unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/store/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  auto decoded = platform::decodeStore(text);
  if (!decoded) return 0;
  std::string once = platform::encodeStore(*decoded);
  auto again = platform::decodeStore(once);
  if (!again) std::abort();  // a store we wrote does not read back
  if (platform::encodeStore(*again) != once) std::abort();
  return 0;
}
