// The advert configuration answer: decoding, the readings of every row, and
// each row written out as text, as the banner does; no row kept is nested
// past the depth bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "services/ad/AdConfig.h"
#include "services/util/JsonDepth.h"
#include "services/util/JsonNumbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return 0;
  services::AdConfigAnswer answer = services::readAdConfigAnswer(json);
  for (const auto& [type, row] : answer.rows) {
    if (services::jsonDepth(row) > services::kMaxJsonDepth) std::abort();
    (void)services::boundedDump(row);
    for (const char* key : {"bannerPercent", "interstitialPercent"}) {
      auto it = row.find(key);
      const nlohmann::json* v = it == row.end() ? nullptr : &*it;
      (void)services::wholeNumber(v);
      (void)services::leadingInteger(v);
    }
    for (const char* key : {"bannerKey", "interstitialKey", "bannerType", "bannerH", "bannerV"})
      (void)services::rowText(row, key);
  }
  return 0;
}
