// The stand-in publisher's bounds on requests, over real loopback sockets:
// bodies too long, heads too slow, and slow clients beside a good one. Every
// socket read here gives up after 30 s, so a missing bound fails the test
// instead of hanging it.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tools/publisher/PublisherStandIn.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kGiveUp = 30s;

// A raw client connection, for what no well-behaved client sends.
class RawClient {
 public:
  explicit RawClient(int port) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    timeval tv{static_cast<time_t>(kGiveUp.count()), 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  }
  ~RawClient() { ::close(fd_); }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool connected() const { return connected_; }
  bool send(const std::string& bytes) {
    for (size_t at = 0; at < bytes.size();) {
      ssize_t n = ::send(fd_, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
      if (n <= 0) return false;
      at += static_cast<size_t>(n);
    }
    return true;
  }
  void endSending() { ::shutdown(fd_, SHUT_WR); }
  // Whether an answer (or the server's end) has come, waiting up to `wait`.
  bool answered(std::chrono::milliseconds wait) {
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, static_cast<int>(wait.count())) > 0;
  }
  // Everything the server sends until it closes, or until 30 s without a byte.
  std::string readToEnd() {
    std::string all;
    char chunk[4096];
    for (ssize_t n; (n = ::recv(fd_, chunk, sizeof chunk, 0)) > 0;) all.append(chunk, n);
    return all;
  }

 private:
  int fd_;
  bool connected_ = false;
};

std::string statusLine(const std::string& answer) {
  return answer.substr(0, answer.find("\r\n"));
}

tools::PublisherConfig demoConfig() {
  std::string error;
  auto config = tools::parsePublisherConfig(
      R"({"/ad/analysis.php": [{"body": "counted"}], "/late": [{"delayMs": 1000, "body": "late"}]})",
      error);
  EXPECT_TRUE(config) << error;
  return config.value_or(tools::PublisherConfig{});
}

// A stand-in with the answers above on a free port; deadlines shortened for
// the tests that wait for them.
std::unique_ptr<tools::PublisherStandIn> startStandIn(std::chrono::milliseconds deadline = 5s,
                                                      std::chrono::milliseconds readTimeout = 2s) {
  tools::RequestBounds bounds;
  bounds.deadline = deadline;
  bounds.readTimeout = readTimeout;
  auto server = std::make_unique<tools::PublisherStandIn>(demoConfig(), "", "", bounds);
  std::string error;
  EXPECT_TRUE(server->start(0, error)) << error;
  return server;
}

// A body refused from the head alone is answered at once, before the client
// has sent any of it, and reaches no handler: a declared length past the
// bound (also when the client waits for leave to send it) and an encoded body,
// which the library would inflate without a bound.
TEST(PublisherBounds, ABodyRefusedByItsHeadIsAnsweredBeforeItIsSent) {
  struct Case {
    const char* head;
    const char* status;
  } cases[] = {
      {"POST /ad/analysis.php HTTP/1.1\r\nHost: x\r\nContent-Length: 4000000000\r\n\r\n",
       "HTTP/1.1 413 Payload Too Large"},
      {"POST /ad/analysis.php HTTP/1.1\r\nHost: x\r\nContent-Length: 1048577\r\n"
       "Expect: 100-continue\r\n\r\n",
       "HTTP/1.1 413 Payload Too Large"},
      {"POST /ad/analysis.php HTTP/1.1\r\nHost: x\r\nContent-Length: 20\r\n"
       "Content-Encoding: gzip\r\n\r\n",
       "HTTP/1.1 415 Unsupported Media Type"},
  };
  auto server = startStandIn();
  for (const auto& c : cases) {
    RawClient client(server->port());
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.send(c.head));
    std::string answer = client.readToEnd();
    EXPECT_EQ(statusLine(answer), c.status) << c.head;
    EXPECT_NE(answer.find("Connection: close"), std::string::npos) << answer;
  }
  EXPECT_TRUE(server->records().empty());
}

// A body with no length to check beforehand is cut once it passes the bound,
// chunked or running to the client's end.
TEST(PublisherBounds, ABodyWithoutALengthIsCutAtTheBound) {
  const std::string chunk(64 << 10, 'a');
  char size[16];
  std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
  std::string chunked;
  for (int i = 0; i < 18; ++i) chunked += size + chunk + "\r\n";
  chunked += "0\r\n\r\n";
  struct Case {
    std::string request;
  } cases[] = {
      {"POST /ad/analysis.php HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked},
      {"POST /ad/analysis.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n" +
       std::string(18 * chunk.size(), 'b')},
  };
  auto server = startStandIn();
  for (const auto& c : cases) {
    RawClient client(server->port());
    ASSERT_TRUE(client.connected());
    client.send(c.request);
    client.endSending();
    EXPECT_EQ(statusLine(client.readToEnd()), "HTTP/1.1 413 Payload Too Large")
        << c.request.substr(0, c.request.find("\r\n\r\n"));
  }
  EXPECT_TRUE(server->records().empty());
}

// A head that comes too slowly is answered 408 and reaches no handler: one
// trickling a line well within each read timeout is cut at the request's
// deadline, one that stops coming at the read timeout.
TEST(PublisherBounds, AHeadTooSlowIsCut) {
  auto server = startStandIn(1s, 500ms);
  for (bool trickle : {true, false}) {
    RawClient client(server->port());
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.send("GET /ad/analysis.php HTTP/1.1\r\nHost: x\r\n"));
    const auto giveUp = std::chrono::steady_clock::now() + kGiveUp;
    while (!client.answered(100ms) && std::chrono::steady_clock::now() < giveUp)
      if (trickle) client.send("X-Slow: 1\r\n");
    EXPECT_EQ(statusLine(client.readToEnd()), "HTTP/1.1 408 Request Timeout")
        << (trickle ? "trickling" : "quiet");
  }
  EXPECT_TRUE(server->records().empty());
}

// With 100 clients holding connections by trickling their heads, a good
// request is still answered.
TEST(PublisherBounds, AGoodRequestIsAnsweredBesideSlowClients) {
  constexpr int kSlow = 100;
  rlimit files{};
  if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < 4 * kSlow)
    GTEST_SKIP() << "needs " << 4 * kSlow << " open files, the limit is " << files.rlim_cur;
  auto server = startStandIn();
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < kSlow; ++i) {
    slow.push_back(std::make_unique<RawClient>(server->port()));
    ASSERT_TRUE(slow.back()->connected());
    slow.back()->send("GET /ad/analysis.php HTTP/1.1\r\nHost: x\r\n");
  }
  std::atomic<bool> done{false};
  std::thread trickler([&] {
    while (!done) {
      for (auto& c : slow) c->send("X-Slow: 1\r\n");
      std::this_thread::sleep_for(200ms);
    }
  });
  httplib::Client client("127.0.0.1", server->port());
  client.set_connection_timeout(kGiveUp);
  client.set_read_timeout(kGiveUp);
  auto answer = client.Get("/ad/analysis.php");
  done = true;
  trickler.join();
  ASSERT_TRUE(answer) << httplib::to_string(answer.error());
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "counted");
  slow.clear();
}

// The deadline is on a request's arrival: a step's delay past it is still
// answered, and the next request on the connection has a deadline of its own.
TEST(PublisherBounds, AnAnswersDelayIsNotCut) {
  auto server = startStandIn(200ms, 100ms);
  httplib::Client client("127.0.0.1", server->port());
  client.set_keep_alive(true);
  client.set_read_timeout(kGiveUp);
  auto late = client.Get("/late");
  ASSERT_TRUE(late) << httplib::to_string(late.error());
  EXPECT_EQ(late->status, 200);
  EXPECT_EQ(late->body, "late");
  auto next = client.Post("/ad/analysis.php", "appID=2083", "application/x-www-form-urlencoded");
  ASSERT_TRUE(next) << httplib::to_string(next.error());
  EXPECT_EQ(next->body, "counted");
  auto records = server->records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_NE(records[1].find(R"("appID":"2083")"), std::string::npos) << records[1];
}

}  // namespace
