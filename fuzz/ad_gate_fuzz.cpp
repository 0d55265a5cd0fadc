// The advert configuration answer through the advert manager itself: the
// answer is filed, the network chosen, the banner placed and a run of
// interstitial requests goes through the share gate, against the desktop's
// stand-in networks. The first byte chooses the device (Chinese or not,
// video preferred or not) and the number of requests; the rest is the
// answer. No crash, and the gate's count is the 32-bit saturating sum of the
// chosen row's share, request after request.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/display/Stage.h"
#include "foundation/platform/SystemUtil.h"
#include "fuzz_support.h"
#include "services/ad/AdConfig.h"
#include "services/ad/AdManager.h"
#include "services/ad/AdNetworks.h"
#include "services/util/JsonNumbers.h"

namespace {

constexpr std::size_t kMaxInput = 64 * 1024;
// Ticks past the manager's half-second delays (at 60 frames a second).
constexpr int kSettleTicks = 32;

// A manager whose answer the harness hands over instead of a server.
class Gate : public services::AdManager {
 public:
  using AdManager::AdManager;
  void deliver(const nlohmann::json& json) { applyConfig(json); }

 protected:
  void loadConfig() override {}
};

// The share the gate adds per request, as the chosen row gives it; 0 when
// the gate is shut (an error, no network chosen, no interstitial key).
int shareOf(const Gate& gate, const services::AdConfigAnswer& answer) {
  if (gate.errorCode() != 0 || gate.mode().empty()) return 0;
  auto it = answer.rows.find(gate.mode());
  if (it == answer.rows.end() || services::rowText(it->second, "interstitialKey").empty()) return 0;
  auto p = it->second.find("interstitialPercent");
  return services::leadingInteger(p == it->second.end() ? nullptr : &*p);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > kMaxInput) return 0;
  const std::uint8_t device = data[0];
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return 0;

  engine::Runtime rt(fuzz::quietRuntime());
  shell::SystemUtil::reset();
  shell::SystemUtil::setLanguage(device & 1 ? "zh-cn" : "en");
  services::AdManager::reset();
  services::AdNetworks::useDesktopStandIns(true);
  if (device & 2) services::AdManager::preferVideo();
  const int requests = (device >> 2) % 8 + 1;

  auto gate = engine::make<Gate>("fuzz");
  services::AdManager::file(gate);
  rt.stage().addChild(gate);
  gate->deliver(json);
  rt.ticks(kSettleTicks);

  const int share = shareOf(*gate, services::readAdConfigAnswer(json));
  std::int64_t expected = 0;
  for (int i = 0; i < requests; ++i) {
    gate->showInterstitial();
    if (share != 0)
      expected =
          std::clamp<std::int64_t>(expected + share, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max());
    if (gate->currentCount() != expected) std::abort();  // the gate's sum went astray
    rt.ticks(kSettleTicks);
  }
  if (gate->interstitialRequests() != requests) std::abort();
  gate->hideBanner();

  rt.stage().removeChildren();
  services::AdManager::reset();
  shell::SystemUtil::reset();
  return 0;
}
