#include "tools/publisher/BoundedServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>

#include "tools/publisher/RequestStream.h"

namespace tools {

namespace {

// The status a request is refused with from its head alone, 0 if none: a
// declared body past the bound, or a body the library would inflate.
int refusal(const httplib::Request& req, const RequestBounds& bounds) {
  if (req.has_header("Content-Length") &&
      req.get_header_value<std::uint64_t>("Content-Length") > bounds.maxBody)
    return 413;
  const std::string encoding = req.get_header_value("Content-Encoding");
  if (!encoding.empty() && encoding != "identity") return 415;
  return 0;
}

}  // namespace

BoundedServer::BoundedServer(RequestBounds bounds) : bounds_(bounds) {
  // The library takes the queue it is given and deletes it when it stops.
  new_task_queue = [workers = bounds_.workers] { return new httplib::ThreadPool(workers); };
  // A refused request goes to no handler; its connection answers it.
  set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
    return refusal(req, bounds_) != 0 ? HandlerResponse::Handled : HandlerResponse::Unhandled;
  });
}

void BoundedServer::deepenBacklog() {
  ::listen(svr_sock_, SOMAXCONN);
}

// The library's connection loop, on a stream that holds each request to the
// bounds: at most keep-alive-count requests, each awaited for the keep-alive
// timeout, and a cut request answered by its bound before the connection closes.
bool BoundedServer::process_and_close_socket(socket_t sock) {
  using std::chrono::microseconds;
  using std::chrono::seconds;
  bool served = true;
  {
    RequestStream stream(sock, bounds_,
                         seconds(write_timeout_sec_) + microseconds(write_timeout_usec_),
                         [this] { return svr_sock_ == INVALID_SOCKET; });
    for (size_t left = keep_alive_max_count_; left > 0; --left) {
      if (!stream.awaitRequest(seconds(keep_alive_timeout_sec_))) break;
      bool closed = false;
      served = process_request(stream, left == 1, closed, [&](httplib::Request& req) {
        stream.headRead(refusal(req, bounds_));
      });
      if (stream.cut() != 0) {
        stream.answerCut();
        break;
      }
      if (!served || closed) break;
    }
  }
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
  return served;
}

}  // namespace tools
