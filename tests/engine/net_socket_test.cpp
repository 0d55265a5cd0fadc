/*
 * Exercises Socket over real loopback TCP connections, checking the bytes, the events and the
 * count of open sockets. A Peer plays the server: its lambda gets the connection's descriptor and
 * works on its own thread, while the test body drives the runtime and the network service through
 * runUntil until a condition holds. SocketLog turns connect, close and error events into text
 * lines whose order can be compared, and FrameReader rebuilds frames from whatever bytes each data
 * event leaves available. Listeners are attached before connect() is called, and state shared
 * between the two threads while both run is passed through atomics.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/Socket.h"
#include "net_loop.h"
#include "support/Headless.h"
#include "support/LoopbackListener.h"

using namespace engine;
using nettest::runUntil;

namespace {

// A frame of the test protocol: 2-byte type, 4-byte length, body; big-endian.
struct Frame {
  int type;
  std::string body;
  bool operator==(const Frame&) const = default;
};

// Only the low 16 bits of the type are written, so a frame survives a round trip unchanged only
// for types 0 to 65535. Each cast to char keeps the low byte of the shifted value: a length of 300
// (0x12C) goes out as 00 00 01 2C.
std::string encode(const Frame& f) {
  std::string out;
  out.push_back(static_cast<char>(f.type >> 8));
  out.push_back(static_cast<char>(f.type));
  auto n = static_cast<std::uint32_t>(f.body.size());
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(n >> shift));
  return out + f.body;
}

using Peer = testsupport::LoopbackListener;

// Reads whole frames from a socket as they become complete.
struct FrameReader {
  std::vector<Frame> frames;
  // Type and body length of a frame whose body is still incomplete; empty between frames. It has
  // to outlive a call to read(), because the six header bytes are already gone from the socket by
  // then.
  std::optional<std::pair<int, std::uint32_t>> header;
  void read(Socket& s) {
    // One data event may carry several frames or a fraction of one, so the loop goes on until the
    // bytes run out.
    for (;;) {
      if (!header) {
        // Waiting for all six bytes means that a header is never half consumed.
        if (s.bytesAvailable() < 6) return;
        int type = s.readUnsignedShort();
        header = {type, s.readUnsignedInt()};
      }
      // The header stays set here, and the next call resumes with the body. A length of 0 passes
      // at once and yields an empty body.
      if (s.bytesAvailable() < header->second) return;
      frames.push_back({header->first, s.readBytes(header->second)});
      header.reset();
    }
  }
};

struct SocketLog {
  std::vector<std::string> lines;
  // The listeners capture this, so the log must stay at the same address for as long as the socket
  // can send events.
  void listen(Socket& s) {
    s.addEventListener(Event::CONNECT, [this](Event&) { lines.push_back("connect"); });
    s.addEventListener(Event::CLOSE, [this](Event&) { lines.push_back("close"); });
    for (const char* type : {ErrorEvent::IO_ERROR, ErrorEvent::SECURITY_ERROR}) {
      s.addEventListener(type, [this](Event& e) {
        // The cast holds because this listener is registered for the two error types only.
        auto& err = static_cast<ErrorEvent&>(e);
        lines.push_back(err.type() + " " + err.text);
      });
    }
  }
  // Matches the start of a line, so "ioError" finds an error whatever its text.
  bool has(const std::string& prefix) const {
    for (auto& l : lines)
      if (l.rfind(prefix, 0) == 0) return true;
    return false;
  }
};

class NetSocket : public ::testing::Test {
 protected:
  Runtime rt_{support::quietOptions()};
  // Built from rt_, so it must be declared after it; it is also destroyed first.
  NetworkService net_{rt_, ""};
};

TEST_F(NetSocket, ExchangesFramesSplitAcrossReadsUntilPeerCloses) {
  const Frame hello{1, "hello, server"};
  const Frame first{7, "first reply"};
  // The two type bytes differ, which exposes swapped byte order; the body of 305 bytes needs two
  // length bytes and holds NULs and a byte that is not valid UTF-8.
  const Frame second{0x1234, std::string(300, '\0') + "tail\xff"};
  std::string gotFromClient;
  Peer peer([&](int fd) {
    gotFromClient = Peer::readExactly(fd, encode(hello).size());
    std::string reply = encode(first) + encode(second);
    // Cut inside the first header, inside the first body and across frames.
    std::size_t from = 0;
    // The first frame takes 6 + 11 = 17 bytes, so the cuts fall at 3, 10 and 19, the last one two
    // bytes into the second header. The pauses give each piece time to arrive separately.
    for (std::size_t cut : {std::size_t{3}, std::size_t{10}, encode(first).size() + 2}) {
      Peer::sendAll(fd, reply.substr(from, cut - from));
      from = cut;
      Peer::pause(30);
    }
    Peer::sendAll(fd, reply.substr(from));
  });

  auto socket = make<Socket>();
  SocketLog log;
  log.listen(*socket);
  FrameReader reader;
  int dataEvents = 0;
  // These writes must produce the same bytes as encode(hello), since the peer waits for exactly
  // that many.
  socket->addEventListener(Event::CONNECT, [&](Event&) {
    socket->writeShort(hello.type);
    socket->writeInt(static_cast<std::int32_t>(hello.body.size()));
    socket->writeUTFBytes(hello.body);
    socket->flush();
  });
  socket->addEventListener(Socket::SOCKET_DATA, [&](Event& e) {
    ++dataEvents;
    EXPECT_GT(static_cast<ProgressEvent&>(e).bytesLoaded, 0);
    reader.read(*socket);
  });
  socket->connect("localhost", peer.port());

  // An ioError ends the wait too, so a failed connection is reported without waiting for a close
  // that would not come.
  EXPECT_TRUE(runUntil(rt_, net_, [&] { return log.has("close") || log.has("ioError"); }));
  EXPECT_EQ(gotFromClient, encode(hello));
  EXPECT_EQ(reader.frames, (std::vector<Frame>{first, second}));
  // TCP may merge pieces, so only a lower bound on the number of events is checked.
  EXPECT_GE(dataEvents, 2);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"connect", "close"}));
  EXPECT_FALSE(socket->connected());
  EXPECT_EQ(net_.openSockets(), 0u);
}

TEST_F(NetSocket, ReadingPastTheAvailableBytesConsumesNothing) {
  Peer peer([](int fd) {
    // The explicit length is needed because the text starts with a NUL, and the literal is split
    // so that the 'a' is not read as a digit of the hex escape.
    Peer::sendAll(fd, std::string("\x00\x05"
                                  "a",
                                  3));
    // Holds the connection open while the client makes its checks.
    Peer::pause(200);
  });
  auto socket = make<Socket>();
  socket->connect("127.0.0.1", peer.port());
  ASSERT_TRUE(runUntil(rt_, net_, [&] { return socket->bytesAvailable() == 3; }));
  // The prefix 00 05 announces five bytes but only one follows. The call must leave the prefix
  // unread as well, or the count of 3 and the readShort() below would fail.
  EXPECT_THROW(socket->readUTF(), std::out_of_range);
  EXPECT_THROW(socket->readInt(), std::out_of_range);
  EXPECT_THROW(socket->readBytes(4), std::out_of_range);
  EXPECT_EQ(socket->bytesAvailable(), 3u);
  EXPECT_EQ(socket->readShort(), 5);
  EXPECT_EQ(socket->readByte(), 'a');
  EXPECT_THROW(socket->readByte(), std::out_of_range);
  socket->close();
}

TEST_F(NetSocket, BigEndianValuesRoundTripThroughThePeer) {
  // The sum is 18 bytes, one term per write below, with 2 + 6 for the length prefix and text of
  // writeUTF. It must match those writes, or the peer waits for bytes that never come.
  Peer peer([&](int fd) {
    // Echo everything back, then close.
    std::string in = Peer::readExactly(fd, 1 + 2 + 4 + (2 + 6) + 3);
    Peer::sendAll(fd, in);
  });
  auto socket = make<Socket>();
  SocketLog log;
  log.listen(*socket);
  socket->addEventListener(Event::CONNECT, [&](Event&) {
    // Negative values show that the signed reads restore the sign: -300 travels as FE D4 and must
    // not come back as 65236.
    socket->writeByte(-2);
    socket->writeShort(-300);
    socket->writeInt(-123456789);
    socket->writeUTF("héllo");  // six bytes of UTF-8
    socket->writeBytes("xyz");
    socket->flush();
  });
  socket->connect("127.0.0.1", peer.port());
  // The reads start only after the close, so received bytes must remain readable once the
  // connection has ended.
  ASSERT_TRUE(runUntil(rt_, net_, [&] { return log.has("close"); }));
  EXPECT_EQ(socket->readByte(), -2);
  EXPECT_EQ(socket->readShort(), -300);
  EXPECT_EQ(socket->readInt(), -123456789);
  EXPECT_EQ(socket->readUTF(), "héllo");
  EXPECT_EQ(socket->readUTFBytes(3), "xyz");
  EXPECT_EQ(socket->bytesAvailable(), 0u);
}

// Far more than the socket buffers hold: a write that blocked until the peer
// took it would not return before the peer starts reading, and the peer only
// starts once the write has returned (or, should it never return, after a
// long wait, so that the test fails instead of hanging).
TEST_F(NetSocket, LargeWriteGoesOutWithoutBlockingTheLoop) {
  const std::size_t size = 8 << 20;
  std::string payload(size, '\0');
  // As 131 is odd, the pattern repeats only every 2048 bytes, so data shifted by a shorter
  // distance shows up in the comparison.
  for (std::size_t i = 0; i < size; ++i) payload[i] = static_cast<char>((i * 131) >> 3);
  std::atomic<bool> writeReturned{false}, reading{false}, allRead{false}, checked{false};
  std::string got;
  Peer peer([&](int fd) {
    for (int i = 0; i < 6000 && !writeReturned; ++i) Peer::pause(10);
    reading = true;
    got = Peer::readExactly(fd, size);
    // Set after got is filled: the atomic store makes the finished string visible to the test
    // thread waiting for it.
    allRead = true;
    // The peer holds the connection until the events are checked, so that
    // its close cannot arrive among them however the threads interleave.
    for (int i = 0; i < 6000 && !checked; ++i) Peer::pause(10);
  });
  auto socket = make<Socket>();
  SocketLog log;
  log.listen(*socket);
  socket->connect("127.0.0.1", peer.port());
  ASSERT_TRUE(runUntil(rt_, net_, [&] { return socket->connected(); }));
  socket->writeBytes(payload);
  socket->flush();
  net_.poll();
  EXPECT_FALSE(reading.load()) << "the write waited for the peer to read";
  writeReturned = true;
  // The loop has to keep running here, because what the socket could not send at once goes out
  // from it.
  EXPECT_TRUE(runUntil(rt_, net_, [&] { return allRead.load(); }));
  // Compared outside EXPECT_EQ so that a failure does not print megabytes of payload.
  EXPECT_TRUE(got == payload) << "received " << got.size() << " of " << size << " bytes";
  EXPECT_EQ(log.lines, std::vector<std::string>{"connect"});
  checked = true;
}

TEST_F(NetSocket, FailuresArriveAsEvents) {
  struct Case {
    int port;
    std::string expected;  // start of the only event
  };
  int closed = nettest::closedLoopbackPort();
  // A refused connection is an I/O error, while ports outside 1 to 65535 are security errors.
  const std::vector<Case> cases = {
      {closed, "ioError Error #2031: Socket Error. URL: 127.0.0.1:" + std::to_string(closed) +
                   " (connection refused)"},
      {0, "securityError Error #2048:"},
      {70000, "securityError Error #2048:"},
  };
  for (auto& c : cases) {
    auto socket = make<Socket>();
    SocketLog log;
    log.listen(*socket);
    socket->connect("127.0.0.1", c.port);
    EXPECT_TRUE(log.lines.empty()) << "nothing is sent from inside connect()";
    EXPECT_TRUE(runUntil(rt_, net_, [&] { return !log.lines.empty(); }));
    ASSERT_EQ(log.lines.size(), 1u) << c.port;
    EXPECT_EQ(log.lines[0].rfind(c.expected, 0), 0u) << log.lines[0];
    EXPECT_FALSE(socket->connected());
  }
  EXPECT_EQ(net_.openSockets(), 0u);

  // A socket that was never connected reports a write through an event as well, and a single tick
  // delivers it.
  auto idle = make<Socket>();
  SocketLog log;
  log.listen(*idle);
  idle->writeInt(1);
  idle->flush();
  rt_.tick();
  EXPECT_EQ(log.lines, std::vector<std::string>{
                           "ioError Error #2002: Operation attempted on invalid socket."});
}

TEST_F(NetSocket, PeerResetIsAnIoError) {
  Peer peer([](int fd) {
    Peer::pause(30);
    // Lingering for zero seconds makes the close send a reset instead of an orderly end. The pause
    // before it lets the client see its connect event first.
    linger hard{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
  });
  auto socket = make<Socket>();
  SocketLog log;
  log.listen(*socket);
  socket->connect("127.0.0.1", peer.port());
  EXPECT_TRUE(runUntil(rt_, net_, [&] { return log.lines.size() >= 2; }));
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0], "connect");
  EXPECT_NE(log.lines[1].find("(connection reset by peer)"), std::string::npos) << log.lines[1];
  EXPECT_EQ(net_.openSockets(), 0u);
}

}  // namespace
