#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/FormEncoding.h"
#include "platform/net/NetFailure.h"

namespace platform::net {

using HttpRequestId = std::uint64_t;

// The largest answer a request takes unless it says otherwise: a file listed
// for download (a module, a sound) fits; an endless body does not.
inline constexpr std::uint64_t kDefaultMaxAnswerBytes = 64ull << 20;

struct HttpRequest {
  enum class Method : std::uint8_t { Get, Post };
  // http: or https: for the network; a URL without a scheme is a file path
  // relative to the client's application directory. Other schemes are refused.
  std::string url;
  Method method = Method::Get;
  // Sent as an application/x-www-form-urlencoded body for POST, appended as
  // the query for GET.
  FormFields form;
  // Whole-transfer time limit in milliseconds; 0 means none.
  long timeoutMs = 0;
  // The largest body taken: a longer answer (or file) fails as "answer
  // larger than N bytes" instead of growing without end.
  std::uint64_t maxBytes = kDefaultMaxAnswerBytes;
};

// Something that happened to a request. For one request the order is: Open
// (once the server answers or the file is found), Progress (zero or more),
// Status (HTTP only, when a status line arrived), then Complete or Failed.
struct HttpEvent {
  enum class Kind : std::uint8_t { Open, Progress, Status, Complete, Failed };
  HttpRequestId id = 0;
  Kind kind = Kind::Open;
  // Progress: bytes of the body so far, and the announced size or -1.
  std::uint64_t loaded = 0;
  std::int64_t total = -1;
  // Status, Complete and Failed: the HTTP status, 0 without an HTTP answer.
  int status = 0;
  // Complete: the whole body.
  std::string body;
  // Failed: the kind of failure and a short readable reason, such as
  // "connection refused", "host not found", "timed out after 200 ms",
  // "HTTP 404", "file not found" or "scheme not allowed".
  NetFailure failure = NetFailure::None;
  std::string reason;
};

// An HTTP client polled from the frame loop: start() never blocks and never
// reports anything itself; every outcome, including an immediate refusal,
// comes out of a later poll(). Redirects are followed within http and https.
class HttpClient {
 public:
  // Paths without a scheme are read from under `appDir` (the working
  // directory when empty); a path that leaves it is refused.
  explicit HttpClient(std::string appDir);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  HttpRequestId start(HttpRequest request);
  // Drops a request; none of its events come out afterwards.
  void cancel(HttpRequestId id);
  // Moves every transfer on as far as it can without waiting and returns what
  // happened since the last call, in order.
  std::vector<HttpEvent> poll();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::net
