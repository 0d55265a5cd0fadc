#include "services/ad/AdConfig.h"

#include <stdexcept>

#include "engine/net/PercentEncode.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/Device.h"
#include "foundation/util/StringUtil.h"
#include "services/ServiceSettings.h"
#include "services/util/Delay.h"

namespace services {

std::string AdConfig::requestURL(const std::string& managedId) {
  // Each value is percent-encoded, so none can change the request's shape.
  auto enc = [](const std::string& v) { return engine::percentEncode(v); };
  return ServiceSettings::publisherHost() +
         shell::StringUtil::substitute(
             kTemplate, {enc(managedId), enc(engine::Device::os()), enc(engine::Device::language()),
                         enc(engine::Device::versionNumber())});
}

AdConfig::AdConfig(const std::string& managedId) : Res(requestURL(managedId)) {}

void AdConfig::completeHandler(engine::Event& event) {
  unsubscribeCompleteHandler();
  event.stopImmediatePropagation();
  event.preventDefault();
  json_ = nlohmann::json::parse(data(), nullptr, false);
  if (json_.is_discarded()) {
    json_ = nlohmann::json();
    abandon("[AdConfig] " + url() + ": the answer is not JSON");
    throw std::runtime_error("advert configuration from " + url() + ": the answer is not JSON");
  }
  after(kDelayMs, [life = lifeToken(), keep = strongRef(), this] {
    if (life.expired()) return;
    engine::Event done(engine::Event::COMPLETE);
    dispatchEvent(done);
  });
}

}  // namespace services
