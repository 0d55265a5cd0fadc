// The application descriptor (application.json) of any text: no crash, and
// the id it gives is always a plain folder name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/device/Descriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  int lines = 0;
  platform::AppDescriptor d =
      platform::parseDescriptor(text, [&lines](const std::string&) { ++lines; });
  const std::string& id = d.id;
  if (id.empty() || id == "." || id == ".." || id.find('/') != std::string::npos ||
      id.find('\\') != std::string::npos || d.versionNumber.empty())
    std::abort();
  return 0;
}
