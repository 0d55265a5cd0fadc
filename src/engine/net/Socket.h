#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/events/EventDispatcher.h"

namespace platform::net {
class TcpClient;
}

namespace engine {

struct NetworkLink;

// A TCP connection through the runtime's NetworkService, with big-endian
// reads and writes. Events, all between ticks: Event::CONNECT, "socketData"
// (a ProgressEvent whose bytesLoaded is the count just received and
// bytesTotal what is now available), Event::CLOSE when the peer closes,
// ErrorEvent::IO_ERROR (refused, reset, unknown host, flush while not
// connected) and ErrorEvent::SECURITY_ERROR (a port outside 1..65535).
// While connecting or connected the service holds the socket.
class Socket : public EventDispatcher {
 public:
  static constexpr const char* SOCKET_DATA = "socketData";

  Socket();
  ~Socket() override;

  // Drops any current connection and starts a new one; unread and unsent
  // bytes are discarded.
  void connect(const std::string& host, int port);
  bool connected() const { return connected_; }
  // Closes without a CLOSE event; bytes already received stay readable.
  void close();

  std::size_t bytesAvailable() const { return input_.size() - readPos_; }

  // Reading past the available bytes throws std::out_of_range ("EOFError")
  // and consumes nothing.
  std::int8_t readByte();
  std::int16_t readShort();
  std::uint16_t readUnsignedShort();
  std::int32_t readInt();
  std::uint32_t readUnsignedInt();
  // A 16-bit big-endian length, then that many bytes of UTF-8.
  std::string readUTF();
  std::string readUTFBytes(std::size_t length);
  std::string readBytes(std::size_t length);

  // Writes collect until flush().
  void writeByte(int value);
  void writeShort(int value);
  void writeInt(std::int32_t value);
  // Throws std::length_error for a text over 65535 bytes.
  void writeUTF(const std::string& text);
  void writeUTFBytes(const std::string& text);
  void writeBytes(const std::string& bytes);
  // Hands the written bytes to the connection, which sends them without
  // blocking the loop. While not connected: an IO_ERROR and the bytes stay.
  void flush();

  std::string describe() const override;

 private:
  friend class NetworkService;
  // Moves the connection on and dispatches what happened.
  void pump();
  // The next n unread bytes; throws when fewer are available.
  const unsigned char* peek(std::size_t n) const;
  std::uint64_t readBigEndian(std::size_t n);
  void writeBigEndian(std::uint64_t value, std::size_t n);
  void postError(std::string text, int errorID);
  void detach();

  std::unique_ptr<platform::net::TcpClient> tcp_;
  std::weak_ptr<NetworkLink> service_;
  std::string input_;
  std::size_t readPos_ = 0;
  std::string output_;
  std::string host_;
  int port_ = 0;
  bool connected_ = false;
  std::uint64_t run_ = 0;  // changes at every connect and close
};

}  // namespace engine
