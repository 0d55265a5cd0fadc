/*
 * Builds the configuration request and decodes its answer in two stages: completeHandler() parses
 * the text and later announces it, and readAdConfigAnswer() sorts the parsed JSON into rows for
 * the advert manager.
 */
#include "services/ad/AdConfig.h"

#include <stdexcept>

#include "engine/net/PercentEncode.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/Device.h"
#include "foundation/util/StringUtil.h"
#include "services/ServiceSettings.h"
#include "services/util/Delay.h"
#include "services/util/JsonDepth.h"
#include "services/util/JsonNumbers.h"

namespace services {

std::string rowText(const nlohmann::json& row, const char* key) {
  if (!row.is_object()) return "";
  auto it = row.find(key);
  if (it == row.end() || it->is_null()) return "";
  return it->is_string() ? it->get<std::string>() : boundedDump(*it);
}

AdConfigAnswer readAdConfigAnswer(const nlohmann::json& json) {
  AdConfigAnswer a;
  // An answer that is not an object yields error code 0 and no rows.
  if (!json.is_object()) return a;
  auto code = json.find("errorCode");
  a.errorCode = wholeNumber(code == json.end() ? nullptr : &*code);
  if (a.errorCode != 0) return a;
  if (auto r = json.find("result"); r != json.end() && r->is_array()) {
    for (const auto& row : *r) {
      if (!row.is_object()) continue;
      // The rows are kept, copied and written out whole: each within the depth bound.
      if (jsonDepth(row) > kMaxJsonDepth)
        a.tooDeep.push_back(rowText(row, "adtype"));
      else
        a.rows[rowText(row, "adtype")] = row;
    }
  }
  return a;
}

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
  // Comes first because the COMPLETE dispatched below leaves from this same object and must not
  // return to this handler.
  unsubscribeCompleteHandler();
  event.stopImmediatePropagation();
  event.preventDefault();
  // With exceptions turned off, bad input gives a discarded value, which is replaced by null
  // before the error is raised so that json() never exposes it.
  json_ = nlohmann::json::parse(data(), nullptr, false);
  if (json_.is_discarded()) {
    json_ = nlohmann::json();
    abandon("[AdConfig] " + url() + ": the answer is not JSON");
    throw std::runtime_error("advert configuration from " + url() + ": the answer is not JSON");
  }
  // The callback holds strongRef() for as long as it waits, and does nothing if the life token has
  // expired by then.
  after(kDelayMs, [life = lifeToken(), keep = strongRef(), this] {
    if (life.expired()) return;
    engine::Event done(engine::Event::COMPLETE);
    dispatchEvent(done);
  });
}

}  // namespace services
