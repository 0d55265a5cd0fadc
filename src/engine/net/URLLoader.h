#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "engine/net/URLRequest.h"

namespace platform::net {
struct HttpEvent;
}

namespace engine {

struct NetworkLink;
class NetworkService;

namespace URLLoaderDataFormat {
inline constexpr const char* TEXT = "text";
inline constexpr const char* BINARY = "binary";
}  // namespace URLLoaderDataFormat

// Loads a URL through the runtime's NetworkService. Events, all between
// ticks: Event::OPEN when the server answers or the file is found,
// ProgressEvent::PROGRESS as the body arrives, HTTPStatusEvent::HTTP_STATUS
// for an HTTP answer, then Event::COMPLETE, or ErrorEvent::IO_ERROR
// (unreachable, refused, timed out, missing file, HTTP status 400 and above)
// or ErrorEvent::SECURITY_ERROR (a scheme other than http and https, a path
// outside the application directory). While a load runs the service holds
// the loader, so one started and dropped still finishes.
class URLLoader : public EventDispatcher {
 public:
  URLLoader() = default;
  ~URLLoader() override;

  // Starts loading, after closing any load still running. Throws
  // std::invalid_argument for a method other than "GET" or "POST".
  void load(const URLRequest& request);
  // Stops the running load; none of its events follow. Nothing if idle.
  void close();

  // The body of the last completed load: text (UTF-8) or raw bytes,
  // depending on dataFormat; empty until complete.
  const std::string& data() const { return data_; }
  const std::string& dataFormat() const { return dataFormat_; }
  // "text" or "binary"; throws std::invalid_argument for anything else.
  void setDataFormat(const std::string& format);

  double bytesLoaded() const { return bytesLoaded_; }
  // The announced size, 0 while unknown.
  double bytesTotal() const { return bytesTotal_; }
  bool loading() const { return requestId_ != 0 || failurePending_; }

  std::string describe() const override;

 private:
  friend class NetworkService;
  void deliver(platform::net::HttpEvent& event);
  void postFailure(const std::string& reason);

  std::string data_;
  std::string dataFormat_ = URLLoaderDataFormat::TEXT;
  std::string url_;
  double bytesLoaded_ = 0;
  double bytesTotal_ = 0;
  std::uint64_t requestId_ = 0;
  std::uint64_t run_ = 0;  // changes at every load and close
  bool failurePending_ = false;
  std::weak_ptr<NetworkLink> service_;
};

}  // namespace engine
