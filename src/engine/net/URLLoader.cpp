/*
 * Turns a URLRequest into one load at the NetworkService, and the service's answers into events
 * for listeners. load() ends the load before it, then either gets a request id from the service or
 * posts a failure of its own; deliver() takes each HttpEvent and dispatches the matching event.
 * requestId_ joins the two halves: it is non-zero while the service works for this loader, and an
 * event with another id is dropped. run_ plays the same part for posted failures.
 */
#include "engine/net/URLLoader.h"

#include <stdexcept>
#include <utility>

#include "engine/net/HTTPStatusEvent.h"
#include "engine/net/NetworkService.h"
#include "engine/runtime/Runtime.h"
#include "platform/net/HttpClient.h"

namespace engine {

namespace {
constexpr int kStreamError = 2032;
constexpr int kSecurityError = 2048;

std::string streamErrorText(const std::string& url, const std::string& reason) {
  return "Error #2032: Stream Error. URL: " + url + " (" + reason + ")";
}

std::string securityErrorText(const std::string& url, const std::string& reason) {
  return "Error #2048: Security sandbox violation: cannot load data from " + url + " (" + reason +
         ")";
}
}  // namespace

URLLoader::~URLLoader() {
  close();
}

void URLLoader::setDataFormat(const std::string& format) {
  if (format != URLLoaderDataFormat::TEXT && format != URLLoaderDataFormat::BINARY)
    throw std::invalid_argument("URLLoader dataFormat must be \"text\" or \"binary\", not \"" +
                                format + "\"");
  dataFormat_ = format;
}

void URLLoader::load(const URLRequest& request) {
  using Method = platform::net::HttpRequest::Method;
  Method method;
  // The method is settled before close(), so a request that throws leaves the running load and the
  // data already held untouched.
  if (request.method == URLRequestMethod::GET) {
    method = Method::Get;
  } else if (request.method == URLRequestMethod::POST) {
    method = Method::Post;
  } else {
    throw std::invalid_argument("URLRequest method must be \"GET\" or \"POST\", not \"" +
                                request.method + "\"");
  }
  close();
  data_.clear();
  bytesLoaded_ = bytesTotal_ = 0;
  url_ = request.url;

  NetworkService* service = NetworkService::of(Runtime::current());
  if (!service) return postFailure("no network service");
  platform::net::HttpRequest r;
  r.url = request.url;
  r.method = method;
  if (request.data) r.form = request.data->pairs();
  // A negative or NaN time limit fails the comparison and is sent as 0.
  r.timeoutMs = request.timeoutMs > 0 ? static_cast<long>(request.timeoutMs) : 0;
  r.maxBytes = request.maxBytes;
  service_ = service->link();
  requestId_ = service->startLoad(*this, std::move(r));
}

void URLLoader::close() {
  // A failure already posted compares its captured run with this count, so the step makes it do
  // nothing when its turn comes.
  ++run_;
  failurePending_ = false;
  // The id is cleared before cancelLoad(), so an event with the old id that comes in meanwhile no
  // longer matches in deliver().
  auto id = std::exchange(requestId_, 0);
  if (id == 0) return;
  // The link is held weakly: if it has expired there is no load left to cancel.
  if (auto link = service_.lock()) link->service->cancelLoad(id);
}

void URLLoader::postFailure(const std::string& reason) {
  failurePending_ = true;
  std::uint64_t run = run_;
  // The failure goes through post(), with failurePending_ keeping loading() true until it runs.
  // The life token must be tested first, since run_ is read through `this`.
  Runtime::current().post([this, life = lifeToken(), keep = strongRef(), run, reason] {
    if (life.expired() || run != run_) return;
    // Cleared before the dispatch, so a listener sees loading() false and may call load() again
    // from its handler.
    failurePending_ = false;
    ErrorEvent e(ErrorEvent::IO_ERROR, streamErrorText(url_, reason), kStreamError);
    dispatchEvent(e);
  });
}

void URLLoader::deliver(platform::net::HttpEvent& event) {
  using Kind = platform::net::HttpEvent::Kind;
  if (event.id != requestId_) return;
  switch (event.kind) {
    case Kind::Open: {
      Event e(Event::OPEN);
      dispatchEvent(e);
      break;
    }
    case Kind::Progress: {
      bytesLoaded_ = static_cast<double>(event.loaded);
      bytesTotal_ = event.total > 0 ? static_cast<double>(event.total) : 0;
      ProgressEvent e(ProgressEvent::PROGRESS, bytesLoaded_, bytesTotal_);
      dispatchEvent(e);
      break;
    }
    case Kind::Status: {
      HTTPStatusEvent e(HTTPStatusEvent::HTTP_STATUS, event.status);
      dispatchEvent(e);
      break;
    }
    case Kind::Complete: {
      // The load counts as over before listeners hear of it: a handler that calls load() finds no
      // id to cancel and sets a new one that nothing here overwrites afterwards.
      requestId_ = 0;
      data_ = std::move(event.body);
      // The size received replaces the announced one, so both counts agree even when no total was
      // known.
      bytesLoaded_ = bytesTotal_ = static_cast<double>(data_.size());
      Event e(Event::COMPLETE);
      dispatchEvent(e);
      break;
    }
    case Kind::Failed: {
      requestId_ = 0;
      bool security = event.failure == platform::net::NetFailure::Security;
      ErrorEvent e(
          security ? ErrorEvent::SECURITY_ERROR : ErrorEvent::IO_ERROR,
          security ? securityErrorText(url_, event.reason) : streamErrorText(url_, event.reason),
          security ? kSecurityError : kStreamError);
      dispatchEvent(e);
      break;
    }
  }
}

std::string URLLoader::describe() const {
  return url_.empty() ? className() : className() + " " + url_;
}

}  // namespace engine
