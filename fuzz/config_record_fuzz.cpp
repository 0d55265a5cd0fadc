// The key=value configuration record on any bytes, in both character sets it
// is read in, and the application's settings read from it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "foundation/config/GameInfo.h"
#include "foundation/util/Properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  for (const char* charSet : {"utf-8", "iso-8859-1"}) {
    shell::Properties record = shell::Properties::readFile(bytes, "=", charSet);
    for (const auto& [key, value] : record.fields())
      if (key.empty() || value.empty()) std::abort();  // empty ones are never stored
    (void)record.toString();
  }
  shell::GameInfo::unserialize(bytes);
  return 0;
}
