// The preload list ("res.txt") on any text: no crash, no entry keeps a line
// end or surrounding blanks, and reading stops at the bound it is given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/conf/GameConfig.h"
#include "foundation/util/StringUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  auto entries = shell::GameConfig::parseList(text, shell::GameConfig::kMaxEntries + 1);
  if (entries.size() > shell::GameConfig::kMaxEntries + 1) std::abort();
  for (const std::string& entry : entries) {
    if (entry.find_first_of("\r\n") != std::string::npos) std::abort();
    if (shell::StringUtil::trim(entry) != entry) std::abort();
  }
  return 0;
}
