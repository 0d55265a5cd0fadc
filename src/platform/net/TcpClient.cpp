/*
 * Runs one TCP connection on a non-blocking socket, driven by poll(). Connecting resolves the host
 * into a list of addresses and tries them in turn, carrying on with the next in a later poll when
 * a pending attempt fails. Once connected, each poll sends what is waiting and reads what has
 * arrived, as far as the socket allows without waiting. Outcomes gather in a queue that poll()
 * hands over; dropping the connection leaves that queue alone, so events that came before the end
 * are still delivered.
 */
#include "platform/net/TcpClient.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform::net {

namespace {

// Enough per poll to keep up with a busy peer without stalling the frame.
constexpr std::size_t kMaxReadPerPoll = 1 << 20;

class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { reset(); }
  // Closes the descriptor held before taking the new one, so each new connection attempt releases
  // the previous socket.
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

struct Address {
  int family = 0;
  sockaddr_storage storage{};
  socklen_t length = 0;
};

std::string reasonFor(int err) {
  switch (err) {
    case ECONNREFUSED:
      return "connection refused";
    case ECONNRESET:
    case EPIPE:
      return "connection reset by peer";
    case ETIMEDOUT:
      return "timed out";
    case EHOSTUNREACH:
    case ENETUNREACH:
      return "host unreachable";
    default:
      return std::system_category().message(err);
  }
}

TcpEvent failed(NetFailure kind, std::string reason) {
  TcpEvent e;
  e.kind = TcpEvent::Kind::Failed;
  e.failure = kind;
  e.reason = std::move(reason);
  return e;
}

}  // namespace

struct TcpClient::Impl {
  enum class State { Idle, Connecting, Connected };

  State state = State::Idle;
  FileDescriptor socket;
  std::vector<Address> candidates;
  std::size_t nextCandidate = 0;
  int lastError = 0;
  std::string outgoing;
  std::vector<TcpEvent> queued;

  // Returns to Idle and discards unsent bytes and remaining addresses, but keeps queued events.
  // connect() and close() clear those themselves.
  void drop() {
    socket.reset();
    state = State::Idle;
    candidates.clear();
    nextCandidate = 0;
    outgoing.clear();
  }

  void fail(NetFailure kind, std::string reason) {
    drop();
    queued.push_back(failed(kind, std::move(reason)));
  }

  // Starts connecting to the next address; fails when none is left.
  void tryNext() {
    while (nextCandidate < candidates.size()) {
      // The index moves on before the attempt, so a later call from finishConnecting() continues
      // with the following address instead of repeating this one.
      const Address& a = candidates[nextCandidate++];
      socket.reset(::socket(a.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
      if (!socket) {
        lastError = errno;
        continue;
      }
      if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&a.storage), a.length) == 0) {
        state = State::Connected;
        queued.push_back(TcpEvent{TcpEvent::Kind::Connected, {}, {}, {}});
        return;
      }
      // The usual result for a non-blocking socket: the attempt goes on in the background and
      // finishConnecting() picks up its outcome.
      if (errno == EINPROGRESS) {
        state = State::Connecting;
        return;
      }
      lastError = errno;
      socket.reset();
    }
    // Reports the error of the last address tried. With no error recorded, as when there was no
    // usable address, it falls back to "connection refused".
    fail(NetFailure::Io, reasonFor(lastError ? lastError : ECONNREFUSED));
  }

  void connect(const std::string& host, int port) {
    drop();
    queued.clear();
    if (port < 1 || port > 65535) return fail(NetFailure::Security, "invalid port");
    if (host.empty()) return fail(NetFailure::Io, "host not found");
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    std::string service = std::to_string(port);
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found)
      return fail(NetFailure::Io, "host not found");
    for (addrinfo* ai = found; ai; ai = ai->ai_next) {
      // Guards the memcpy below, which copies into a storage of fixed size.
      if (ai->ai_addrlen > sizeof(sockaddr_storage)) continue;
      Address a;
      a.family = ai->ai_family;
      a.length = ai->ai_addrlen;
      std::memcpy(&a.storage, ai->ai_addr, ai->ai_addrlen);
      candidates.push_back(a);
    }
    ::freeaddrinfo(found);
    lastError = 0;
    tryNext();
  }

  void finishConnecting() {
    pollfd p{socket.get(), POLLOUT, 0};
    // The zero timeout makes this a pure check: as long as the attempt is undecided, the state
    // stays Connecting and the next poll looks again.
    if (::poll(&p, 1, 0) <= 0 || p.revents == 0) return;
    int err = 0;
    socklen_t len = sizeof err;
    // A socket becomes writable when connecting fails as well as when it succeeds, so SO_ERROR
    // decides which of the two happened.
    if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
    if (err != 0) {
      lastError = err;
      socket.reset();
      return tryNext();
    }
    state = State::Connected;
    queued.push_back(TcpEvent{TcpEvent::Kind::Connected, {}, {}, {}});
  }

  // Returns false when the connection broke.
  bool flush() {
    while (!outgoing.empty()) {
      ssize_t n =
          ::send(socket.get(), outgoing.data(), outgoing.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) {
        // A send may take only part of the bytes; the rest stays at the front, in order, for the
        // next round.
        outgoing.erase(0, static_cast<std::size_t>(n));
      } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        // The socket takes no more for now, which is not a failure. The remaining bytes wait for a
        // later poll.
        return true;
      } else {
        fail(NetFailure::Io, reasonFor(n < 0 ? errno : EPIPE));
        return false;
      }
    }
    return true;
  }

  void receive() {
    std::string data;
    std::array<char, 64 * 1024> buffer;
    bool closed = false;
    int error = 0;
    // Tested before each read, so the data can pass the limit by less than one 64 KiB buffer. What
    // is left stays in the socket for the next poll.
    while (data.size() < kMaxReadPerPoll) {
      ssize_t n = ::recv(socket.get(), buffer.data(), buffer.size(), MSG_DONTWAIT);
      if (n > 0) {
        data.append(buffer.data(), static_cast<std::size_t>(n));
      } else if (n == 0) {
        // Reading 0 bytes means the peer has finished sending, which ends in a Closed event rather
        // than a failure.
        closed = true;
        break;
      } else if (errno == EINTR) {
        continue;
      } else {
        if (errno != EAGAIN && errno != EWOULDBLOCK) error = errno;
        break;
      }
    }
    // What arrived before a close or a reset is still delivered first.
    if (!data.empty()) queued.push_back(TcpEvent{TcpEvent::Kind::Data, std::move(data), {}, {}});
    if (error) {
      fail(NetFailure::Io, reasonFor(error));
    } else if (closed) {
      drop();
      queued.push_back(TcpEvent{TcpEvent::Kind::Closed, {}, {}, {}});
    }
  }

  std::vector<TcpEvent> poll() {
    if (state == State::Connecting) finishConnecting();
    if (state == State::Connected) {
      // Asks for POLLOUT only while bytes are waiting, since an idle connection is nearly always
      // writable and would report ready in every poll.
      pollfd p{socket.get(), static_cast<short>(POLLIN | (outgoing.empty() ? 0 : POLLOUT)), 0};
      if (::poll(&p, 1, 0) > 0) {
        bool ok = true;
        if (p.revents & POLLOUT) ok = flush();
        // Skipped after a failed flush, which has already closed the socket. POLLHUP and POLLERR
        // also lead to a read, because recv() reveals whether the peer closed or an error
        // occurred.
        if (ok && (p.revents & (POLLIN | POLLHUP | POLLERR))) receive();
      }
    }
    std::vector<TcpEvent> out = std::move(queued);
    queued.clear();
    return out;
  }
};

TcpClient::TcpClient() : impl_(std::make_unique<Impl>()) {}

TcpClient::~TcpClient() = default;

void TcpClient::connect(const std::string& host, int port) {
  impl_->connect(host, port);
}

void TcpClient::send(std::string_view bytes) {
  // Bytes given while still connecting are kept and go out once the connection stands; without a
  // connection or an attempt they are discarded.
  if (impl_->state == Impl::State::Idle) return;
  impl_->outgoing.append(bytes);
}

void TcpClient::close() {
  // Closes without an event: the queue is cleared too, so a later poll() returns nothing from this
  // connection.
  impl_->drop();
  impl_->queued.clear();
}

bool TcpClient::connecting() const {
  return impl_->state == Impl::State::Connecting;
}

bool TcpClient::connected() const {
  return impl_->state == Impl::State::Connected;
}

std::size_t TcpClient::unsent() const {
  return impl_->outgoing.size();
}

std::vector<TcpEvent> TcpClient::poll() {
  return impl_->poll();
}

}  // namespace platform::net
