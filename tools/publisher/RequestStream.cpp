/*
 * Passes one socket's bytes to the HTTP library through a small buffer, counting and timing them
 * on the way. For each request awaitRequest() resets the limits, the library pulls the head
 * through read(), and headRead() switches the count over to the body. A broken bound sets `cut_`,
 * after which reads fail and writes are swallowed until the caller sends answerCut() and closes.
 * Bytes buffered beyond one request stay for the next.
 */
#include "tools/publisher/RequestStream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace tools {

namespace {

using std::chrono::milliseconds;

// How often a wait looks whether the server stops.
constexpr milliseconds kStopCheck{100};
// How long a cut connection reads on after its answer.
constexpr milliseconds kLinger{500};

// A status without a branch of its own, such as 408, gets the timeout text.
std::string cutAnswer(int status, const RequestBounds& bounds) {
  const char* reason = "Request Timeout";
  std::string why = "the request did not arrive whole in time";
  if (status == 413) {
    reason = "Payload Too Large";
    why = "the body is longer than " + std::to_string(bounds.maxBody) + " bytes";
  } else if (status == 415) {
    reason = "Unsupported Media Type";
    why = "a body must come without a content encoding";
  } else if (status == 431) {
    reason = "Request Header Fields Too Large";
    why =
        "the request line and headers are longer than " + std::to_string(bounds.maxHead) + " bytes";
  }
  why += "\n";
  return "HTTP/1.1 " + std::to_string(status) + " " + reason +
         "\r\nConnection: close\r\nContent-Type: text/plain\r\nContent-Length: " +
         std::to_string(why.size()) + "\r\n\r\n" + why;
}

// Asks for numeric forms, so no name lookup delays the request; on failure `ip` and `port` keep
// their values.
void nameOf(const sockaddr_storage& addr, socklen_t len, std::string& ip, int& port) {
  char host[NI_MAXHOST] = "";
  char serv[NI_MAXSERV] = "";
  if (::getnameinfo(reinterpret_cast<const sockaddr*>(&addr), len, host, sizeof host, serv,
                    sizeof serv, NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
    ip = host;
    port = std::atoi(serv);
  }
}

}  // namespace

RequestStream::RequestStream(int sock, const RequestBounds& bounds,
                             std::chrono::microseconds writeTimeout, std::function<bool()> stopping)
    : sock_(sock), bounds_(bounds), writeTimeout_(writeTimeout), stopping_(std::move(stopping)) {}

int RequestStream::waitFor(short events, Clock::time_point until, bool stoppable) const {
  for (;;) {
    if (stoppable && stopping_()) return -1;
    auto left = until - Clock::now();
    if (left <= Clock::duration::zero()) return 0;
    // Rounded up, because a remainder under 1 ms would otherwise become a poll of 0 and spin. A
    // stoppable wait of 250 ms polls for about 100, 100 and 50.
    auto slice = std::chrono::ceil<milliseconds>(left);
    if (stoppable) slice = std::min(slice, kStopCheck);
    pollfd p{sock_, events, 0};
    int ready = ::poll(&p, 1, static_cast<int>(slice.count()));
    if (ready > 0) return ready;
    // An interrupted poll goes round again with the time left worked out anew, so signals do not
    // stretch the wait.
    if (ready < 0 && errno != EINTR) return -1;
  }
}

ssize_t RequestStream::fill() {
  for (;;) {
    ssize_t n = ::recv(sock_, buffer_.data(), buffer_.size(), 0);
    if (n < 0 && errno == EINTR) continue;
    // Overwrites the buffer from its start, so unread bytes are lost: call it only when the buffer
    // is empty or its content no longer matters.
    begin_ = 0;
    end_ = n > 0 ? static_cast<size_t>(n) : 0;
    return n;
  }
}

bool RequestStream::awaitRequest(std::chrono::milliseconds idle) {
  if (stopping_()) return false;
  // Bytes already buffered count as the next request's start, so a pipelined request is taken up
  // without waiting on the socket.
  if (begin_ == end_ && (waitFor(POLLIN, Clock::now() + idle, true) <= 0 || fill() <= 0))
    return false;
  deadline_ = Clock::now() + bounds_.deadline;
  taken_ = 0;
  inBody_ = false;
  cut_ = 0;
  return true;
}

void RequestStream::headRead(int refusal) {
  inBody_ = true;
  // The body gets its whole allowance, however long the head was.
  taken_ = 0;
  if (refusal != 0) cut_ = refusal;
}

ssize_t RequestStream::cutWith(int status) {
  cut_ = status;
  return -1;
}

ssize_t RequestStream::read(char* ptr, size_t size) {
  if (cut_ != 0) return -1;
  const size_t limit = inBody_ ? bounds_.maxBody : bounds_.maxHead;
  // Checked before more is read, so exactly `limit` bytes pass and only a read after them is cut.
  if (taken_ >= limit) return cutWith(inBody_ ? 413 : 431);
  if (begin_ == end_) {
    auto now = Clock::now();
    if (now >= deadline_) return cutWith(408);
    // The nearer limit wins: with 1000 ms left to the deadline and a read timeout of 2000, the
    // wait is 1000.
    int ready = waitFor(POLLIN, std::min(deadline_, now + bounds_.readTimeout), true);
    if (ready == 0) return cutWith(408);
    // A stop or socket error fails the read without setting `cut_`, so no bound's answer is sent.
    if (ready < 0) return -1;
    if (ssize_t n = fill(); n <= 0) return n;
  }
  size_t n = std::min({size, end_ - begin_, limit - taken_});
  std::memcpy(ptr, buffer_.data() + begin_, n);
  begin_ += n;
  taken_ += n;
  return static_cast<ssize_t>(n);
}

bool RequestStream::sendAll(const char* ptr, size_t size) {
  while (size > 0) {
    // The timeout starts afresh for each send, so it limits a stall, not the whole transfer.
    if (waitFor(POLLOUT, Clock::now() + writeTimeout_, false) <= 0) return false;
    ssize_t n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return false;
    }
    ptr += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

ssize_t RequestStream::write(const char* ptr, size_t size) {
  // Reports success so that the library finishes normally while its answer is discarded.
  if (cut_ != 0) return static_cast<ssize_t>(size);
  return sendAll(ptr, size) ? static_cast<ssize_t>(size) : -1;
}

void RequestStream::answerCut() {
  std::string answer = cutAnswer(cut_, bounds_);
  if (!sendAll(answer.data(), answer.size())) return;
  ::shutdown(sock_, SHUT_WR);
  // Fixed once outside the loop, so a client that keeps sending cannot prolong it.
  auto until = Clock::now() + kLinger;
  while (waitFor(POLLIN, until, true) > 0 && fill() > 0) {
  }
}

bool RequestStream::is_readable() const {
  // Buffered bytes count as readable, since poll() on the socket would not see them.
  return begin_ != end_ ||
         waitFor(POLLIN, std::min(deadline_, Clock::now() + bounds_.readTimeout), true) > 0;
}

bool RequestStream::is_writable() const {
  return waitFor(POLLOUT, Clock::now() + writeTimeout_, false) > 0;
}

void RequestStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage addr{};
  socklen_t len = sizeof addr;
  if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
    nameOf(addr, len, ip, port);
}

void RequestStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage addr{};
  socklen_t len = sizeof addr;
  if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
    nameOf(addr, len, ip, port);
}

}  // namespace tools
