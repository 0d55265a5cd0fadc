#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/NetFailure.h"

namespace platform::net {

// Something that happened on a TCP connection, in order of arrival.
struct TcpEvent {
  enum class Kind : std::uint8_t { Connected, Data, Closed, Failed };
  Kind kind = Kind::Connected;
  // Data: the bytes received since the last poll.
  std::string bytes;
  // Failed: the kind and a short reason ("connection refused",
  // "connection reset by peer", "host not found", "invalid port").
  NetFailure failure = NetFailure::None;
  std::string reason;
};

// A non-blocking TCP client polled from the frame loop. connect() and send()
// never wait: connecting, sending what is buffered and receiving all happen in
// poll(), which also reports every outcome, including an immediate refusal.
// After Closed or Failed the client is idle and may connect again.
class TcpClient {
 public:
  TcpClient();
  ~TcpClient();
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;

  // Drops any current connection and starts a new one. Host names are looked
  // up at once (meant for "localhost" and numeric addresses); each address
  // found is tried in turn.
  void connect(const std::string& host, int port);
  // Queues bytes; they go out in later polls as the socket accepts them.
  // Bytes queued while connecting go out once connected; while idle, dropped.
  void send(std::string_view bytes);
  // Drops the connection and anything unsent; reports nothing.
  void close();

  bool connecting() const;
  bool connected() const;
  // Bytes queued and not yet accepted by the socket.
  std::size_t unsent() const;

  std::vector<TcpEvent> poll();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::net
