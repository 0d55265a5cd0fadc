#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/res/Res.h"
#include "services/ServiceSettings.h"

namespace services {

// A decoded configuration answer as the advert manager files it: the error
// code (a missing or non-numeric one counts as 0) and, only for 0, the rows
// of `result` by their `adtype` (a later row replaces an earlier one).
struct AdConfigAnswer {
  int errorCode = 0;
  std::map<std::string, nlohmann::json> rows;
  // The `adtype` of each row left out for nesting past kMaxJsonDepth.
  std::vector<std::string> tooDeep;
};
AdConfigAnswer readAdConfigAnswer(const nlohmann::json& json);
// A row's field as text: strings as they are, other values as JSON, null and
// missing as empty.
std::string rowText(const nlohmann::json& row, const char* key);

// The advert configuration of one managed id from the publisher's server.
// Made with the managed id as its path, it requests
// "/ad/get-app-ad.php?i={0}&o={1}&l={2}&v={3}" on the publisher's host and
// reports "complete" 500 ms after the answer has been decoded, with json()
// holding it. An answer that is not JSON never completes: the error goes to
// the unhandled-error handling and the record frees its queue slot.
class AdConfig : public shell::Res {
 public:
  static constexpr const char* kTemplate = "/ad/get-app-ad.php?i={0}&o={1}&l={2}&v={3}";
  static constexpr double kDelayMs = 500;

  explicit AdConfig(const std::string& managedId);
  // The request address for a managed id: the values percent-encoded.
  static std::string requestURL(const std::string& managedId);

  const nlohmann::json& json() const { return json_; }
  std::uint64_t maxAnswerBytes() const override { return kMaxServiceAnswerBytes; }

 protected:
  void completeHandler(engine::Event& event) override;

 private:
  nlohmann::json json_;
};

}  // namespace services
