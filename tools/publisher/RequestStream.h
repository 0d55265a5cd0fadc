#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <functional>

#include "tools/publisher/RequestBounds.h"

namespace tools {

// One connection's socket as the HTTP library reads and writes it, holding
// each request in turn to the bounds: whole within the deadline from its first
// byte, no wait longer than the read timeout for its next byte, the head within
// maxHead bytes and the body within maxBody. A request that breaks one is cut:
// its reads fail, what the library answers to it is dropped, and answerCut()
// sends the bound's own answer instead.
class RequestStream : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;

  // `stopping` says the server stops: waits for the client end then.
  RequestStream(int sock, const RequestBounds& bounds, std::chrono::microseconds writeTimeout,
                std::function<bool()> stopping);

  // Waits up to `idle` for the next request's first byte and starts its
  // bounds; false when none comes, the client closed, or the server stops.
  bool awaitRequest(std::chrono::milliseconds idle);
  // The head has been read; the body is refused with `refusal` unless it is 0.
  void headRead(int refusal);
  // The status a cut request is answered with, 0 while none is cut.
  int cut() const { return cut_; }
  // Sends the cut's answer, then reads on for a moment, so that closing with
  // bytes unread does not reset the connection before the client reads it.
  void answerCut();

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return sock_; }

 private:
  // Waits until `events` may go on the socket: above 0 then, 0 at `until`,
  // below 0 on an error or, when `stoppable`, once the server stops.
  int waitFor(short events, Clock::time_point until, bool stoppable) const;
  // Reads what the socket has into the buffer: its size, 0 at the client's end.
  ssize_t fill();
  bool sendAll(const char* ptr, size_t size);
  ssize_t cutWith(int status);

  int sock_;
  const RequestBounds& bounds_;
  std::chrono::microseconds writeTimeout_;
  std::function<bool()> stopping_;
  std::array<char, 4096> buffer_{};
  size_t begin_ = 0;
  size_t end_ = 0;
  Clock::time_point deadline_{};
  size_t taken_ = 0;  // bytes of the head, then of the body, given to the library
  bool inBody_ = false;
  int cut_ = 0;
};

}  // namespace tools
