// The cross-promotion list answer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "services/promotion/CPConfigNative.h"
#include "services/promotion/PromotionEntryNative.h"

// Reads the input as a promotion list bounded by kMaxAnswer, then puts every link it yields
// through isWebLink(); verdicts are dropped, so only crashing fails.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  auto answer = services::readPromotionList(text, services::CrossPromotionConfig::kMaxAnswer);
  for (const auto& link : answer.links) (void)services::PromotionEntryNative::isWebLink(link);
  return 0;
}
