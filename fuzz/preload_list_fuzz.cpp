// The preload list ("res.txt") on any text: no crash, and no entry keeps a
// line end or surrounding blanks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/conf/GameConfig.h"
#include "foundation/util/StringUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  for (const std::string& entry : shell::GameConfig::parseList(text)) {
    if (entry.find_first_of("\r\n") != std::string::npos) std::abort();
    if (shell::StringUtil::trim(entry) != entry) std::abort();
  }
  return 0;
}
