// The launch report's answer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "services/misc/SimpleAnalysis.h"

// Copies the input, zero bytes included, into a string for acknowledges(); either verdict passes,
// only crashing fails.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)services::SimpleAnalysis::acknowledges(
      std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
