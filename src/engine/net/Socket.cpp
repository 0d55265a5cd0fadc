#include "engine/net/Socket.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/net/NetworkService.h"
#include "engine/runtime/Runtime.h"
#include "platform/net/TcpClient.h"

namespace engine {

namespace {
constexpr int kInvalidSocket = 2002;
constexpr int kSocketError = 2031;
constexpr int kSecurityError = 2048;
}  // namespace

Socket::Socket() : tcp_(std::make_unique<platform::net::TcpClient>()) {}

Socket::~Socket() {
  close();
}

void Socket::connect(const std::string& host, int port) {
  close();
  input_.clear();
  readPos_ = 0;
  output_.clear();
  host_ = host;
  port_ = port;
  NetworkService* service = NetworkService::of(Runtime::current());
  if (!service) {
    postError("Error #2031: Socket Error. URL: " + host + " (no network service)", kSocketError);
    return;
  }
  service_ = service->link();
  tcp_->connect(host, port);
  service->addSocket(*this);
}

void Socket::detach() {
  if (auto link = service_.lock()) link->service->removeSocket(*this);
}

void Socket::close() {
  ++run_;
  connected_ = false;
  tcp_->close();
  detach();
}

void Socket::pump() {
  using Kind = platform::net::TcpEvent::Kind;
  auto keep = strongRef();
  std::uint64_t run = run_;
  for (auto& event : tcp_->poll()) {
    // A handler that closed or reconnected ends this connection's events.
    if (run != run_) return;
    switch (event.kind) {
      case Kind::Connected: {
        connected_ = true;
        Event e(Event::CONNECT);
        dispatchEvent(e);
        break;
      }
      case Kind::Data: {
        if (readPos_ > 0) {
          input_.erase(0, readPos_);
          readPos_ = 0;
        }
        input_ += event.bytes;
        ProgressEvent e(SOCKET_DATA, static_cast<double>(event.bytes.size()),
                        static_cast<double>(bytesAvailable()));
        dispatchEvent(e);
        break;
      }
      case Kind::Closed: {
        connected_ = false;
        detach();
        Event e(Event::CLOSE);
        dispatchEvent(e);
        break;
      }
      case Kind::Failed: {
        connected_ = false;
        detach();
        std::string where = host_ + ":" + std::to_string(port_);
        if (event.failure == platform::net::NetFailure::Security) {
          ErrorEvent e(ErrorEvent::SECURITY_ERROR,
                       "Error #2048: Security sandbox violation: cannot connect to " + where +
                           " (" + event.reason + ")",
                       kSecurityError);
          dispatchEvent(e);
        } else {
          ErrorEvent e(ErrorEvent::IO_ERROR,
                       "Error #2031: Socket Error. URL: " + where + " (" + event.reason + ")",
                       kSocketError);
          dispatchEvent(e);
        }
        break;
      }
    }
  }
}

void Socket::postError(std::string text, int errorID) {
  Runtime::current().post(
      [this, life = lifeToken(), keep = strongRef(), text = std::move(text), errorID] {
        if (life.expired()) return;
        ErrorEvent e(ErrorEvent::IO_ERROR, text, errorID);
        dispatchEvent(e);
      });
}

const unsigned char* Socket::peek(std::size_t n) const {
  if (n > bytesAvailable())
    throw std::out_of_range("EOFError: Error #2030: End of file was encountered.");
  return reinterpret_cast<const unsigned char*>(input_.data() + readPos_);
}

std::uint64_t Socket::readBigEndian(std::size_t n) {
  const unsigned char* p = peek(n);
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < n; ++i) v = (v << 8) | p[i];
  readPos_ += n;
  return v;
}

std::int8_t Socket::readByte() {
  return static_cast<std::int8_t>(readBigEndian(1));
}

std::int16_t Socket::readShort() {
  return static_cast<std::int16_t>(readBigEndian(2));
}

std::uint16_t Socket::readUnsignedShort() {
  return static_cast<std::uint16_t>(readBigEndian(2));
}

std::int32_t Socket::readInt() {
  return static_cast<std::int32_t>(readBigEndian(4));
}

std::uint32_t Socket::readUnsignedInt() {
  return static_cast<std::uint32_t>(readBigEndian(4));
}

std::string Socket::readUTF() {
  const unsigned char* p = peek(2);
  std::size_t length = (std::size_t{p[0]} << 8) | p[1];
  peek(2 + length);
  readPos_ += 2;
  return readUTFBytes(length);
}

std::string Socket::readUTFBytes(std::size_t length) {
  return readBytes(length);
}

std::string Socket::readBytes(std::size_t length) {
  const unsigned char* p = peek(length);
  std::string out(reinterpret_cast<const char*>(p), length);
  readPos_ += length;
  return out;
}

void Socket::writeBigEndian(std::uint64_t value, std::size_t n) {
  for (std::size_t i = n; i-- > 0;) output_.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void Socket::writeByte(int value) {
  writeBigEndian(static_cast<std::uint64_t>(value), 1);
}

void Socket::writeShort(int value) {
  writeBigEndian(static_cast<std::uint64_t>(value), 2);
}

void Socket::writeInt(std::int32_t value) {
  writeBigEndian(static_cast<std::uint32_t>(value), 4);
}

void Socket::writeUTF(const std::string& text) {
  if (text.size() > 0xFFFF)
    throw std::length_error("RangeError: writeUTF text is longer than 65535 bytes");
  writeBigEndian(text.size(), 2);
  output_ += text;
}

void Socket::writeUTFBytes(const std::string& text) {
  output_ += text;
}

void Socket::writeBytes(const std::string& bytes) {
  output_ += bytes;
}

void Socket::flush() {
  if (!connected_) {
    postError("Error #2002: Operation attempted on invalid socket.", kInvalidSocket);
    return;
  }
  tcp_->send(output_);
  output_.clear();
}

std::string Socket::describe() const {
  return host_.empty() ? className() : className() + " " + host_ + ":" + std::to_string(port_);
}

}  // namespace engine
