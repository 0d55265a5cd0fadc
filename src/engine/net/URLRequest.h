#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/net/URLVariables.h"
#include "platform/net/HttpClient.h"

namespace engine {

namespace URLRequestMethod {
inline constexpr const char* GET = "GET";
inline constexpr const char* POST = "POST";
}  // namespace URLRequestMethod

// What a URLLoader loads: an http(s) address, or a path relative to the
// application directory.
struct URLRequest {
  URLRequest() = default;
  explicit URLRequest(std::string url) : url(std::move(url)) {}

  std::string url;
  // "GET" or "POST".
  std::string method = URLRequestMethod::GET;
  // Sent as the form body of a POST, or appended as the query of a GET.
  std::optional<URLVariables> data;
  // Time limit for the whole load in milliseconds; 0 means none.
  double timeoutMs = 0;
  // The largest answer taken; a longer one fails the load with an I/O error
  // ("answer larger than N bytes"). Set it to what the answer's use needs.
  std::uint64_t maxBytes = platform::net::kDefaultMaxAnswerBytes;
};

}  // namespace engine
