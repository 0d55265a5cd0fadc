// The module file check on any bytes: no crash and no read past them (the
// fuzzer's buffer is exactly `size` bytes long), and bytes it passes still
// pass with a byte appended, since the check looks only inside what it has.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/code/ModuleCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!engine::detail::checkModuleImage(bytes).empty()) return 0;
  std::string longer(bytes);
  longer.push_back('\0');
  if (!engine::detail::checkModuleImage(longer).empty()) std::abort();  // a longer file failed
  return 0;
}
