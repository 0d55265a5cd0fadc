#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/screenshot/ScreenshotTool.h"

namespace {

std::string frame(std::uint16_t type, const std::string& body) {
  std::string out{static_cast<char>(type >> 8), static_cast<char>(type & 0xFF)};
  auto n = static_cast<std::uint32_t>(body.size());
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(n >> shift));
  return out + body;
}

std::string utf(const std::string& text) {
  return std::string{static_cast<char>(text.size() >> 8), static_cast<char>(text.size() & 0xFF)} +
         text;
}

const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "pixels";

std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tovi-shot-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// Connects to the tool on loopback like the app does.
int connectTo(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::string readSome(int fd, std::size_t n) {
  std::string out;
  char buf[256];
  while (out.size() < n) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 30000) != 1) break;
    ssize_t got = ::recv(fd, buf, std::min(sizeof buf, n - out.size()), 0);
    if (got <= 0) break;
    out.append(buf, static_cast<std::size_t>(got));
  }
  return out;
}

void sendAll(int fd, const std::string& bytes) {
  for (std::size_t sent = 0; sent < bytes.size();) {
    ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

// True once the peer has closed the connection (whatever it sent before).
bool closedByPeer(int fd) {
  char buf[256];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 30000) != 1) return false;
    ssize_t got = ::recv(fd, buf, sizeof buf, 0);
    if (got == 0 || (got < 0 && errno == ECONNRESET)) return true;
    if (got < 0) return false;
  }
}

// True while the peer keeps the connection open and has nothing more to say.
bool openAndQuiet(int fd) {
  char c;
  return ::recv(fd, &c, 1, MSG_DONTWAIT) < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

// Clients that crowd the tool the way a misbehaving neighbour could: half of
// them send nothing, half trickle one byte of a frame every 100 ms, and each
// connects again as soon as it is closed.
class Crowd {
 public:
  Crowd(int port, int size) : port_(port), fds_(static_cast<std::size_t>(size), -1) {
    thread_ = std::thread([this] { loop(); });
  }
  ~Crowd() {
    stop_ = true;
    thread_.join();
    for (int fd : fds_)
      if (fd >= 0) ::close(fd);
  }
  // Commands the crowd has been sent: one per connection the tool took.
  int asked() const { return asked_; }

 private:
  void loop() {
    const std::string trickle = frame(2, std::string(1000, 'x'));
    std::vector<std::size_t> sent(fds_.size(), 0);
    auto nextTrickle = std::chrono::steady_clock::now();
    while (!stop_) {
      std::vector<pollfd> polled;
      for (auto& fd : fds_) {
        if (fd < 0) fd = connectTo(port_);
        polled.push_back(pollfd{fd, POLLIN, 0});
      }
      ::poll(polled.data(), polled.size(), 20);
      const bool trickleNow = std::chrono::steady_clock::now() >= nextTrickle;
      if (trickleNow) nextTrickle += std::chrono::milliseconds(100);
      for (std::size_t i = 0; i < fds_.size(); ++i) {
        int& fd = fds_[i];
        if (fd < 0) continue;
        if (polled[i].revents != 0) {
          char buf[256];
          ssize_t got = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
          if (got > 0) asked_ += static_cast<int>(got / 13);
          if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
            ::close(fd);
            fd = -1;
            sent[i] = 0;
            continue;
          }
        }
        if (i % 2 == 1 && trickleNow && sent[i] < trickle.size())
          if (::send(fd, &trickle[sent[i]], 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) ++sent[i];
      }
    }
  }

  int port_;
  std::vector<int> fds_;
  std::atomic<bool> stop_{false};
  std::atomic<int> asked_{0};
  std::thread thread_;
};

}  // namespace

TEST(ScreenshotTool, AsksForAPhotoAndSavesEachPngUnderASafeName) {
  TempDir out;
  std::ofstream(out.path / "app-1.png") << "older";
  std::ostringstream log;
  screenshot::ScreenshotTool tool({0, out.path.string(), 3, 10}, log);
  std::string error;
  ASSERT_TRUE(tool.listen(&error)) << error;
  int saved = 0;
  std::thread server([&] { saved = tool.run(); });

  int fd = connectTo(tool.port());
  ASSERT_GE(fd, 0);
  EXPECT_EQ(readSome(fd, 13), frame(1, utf("photo")));
  const std::string burst = frame(3, std::string(100000, 'x')) + frame(2, utf("../up/id") + kPng) +
                            frame(2, utf("app") + "not a png") + frame(2, "") +
                            frame(2, utf("app") + kPng + "A");
  for (std::size_t i = 0; i < burst.size(); i += 4000) {
    sendAll(fd, burst.substr(i, 4000));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A second app run connects after the first one went away.
  ::close(fd);
  fd = connectTo(tool.port());
  ASSERT_GE(fd, 0);
  EXPECT_EQ(readSome(fd, 13), frame(1, utf("photo")));
  sendAll(fd, frame(2, utf("") + kPng));
  server.join();
  ::close(fd);

  EXPECT_EQ(saved, 3);
  EXPECT_EQ(slurp(out.path / "_.._up_id-1.png"), kPng);
  EXPECT_EQ(slurp(out.path / "app-1.png"), "older");
  EXPECT_EQ(slurp(out.path / "app-2.png"), kPng + "A");
  EXPECT_EQ(slurp(out.path / "_-3.png"), kPng);
  EXPECT_NE(log.str().find("saved "), std::string::npos);
  EXPECT_NE(log.str().find("not a PNG"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(out.path.parent_path() / "up"));
}

// Two pictures in one read, for a run that wants one: the second waits for
// the next run, which saves it without the app sending anything more.
TEST(ScreenshotTool, WhatCameAfterARunsLastPictureIsKeptForTheNext) {
  TempDir out;
  std::ostringstream log;
  screenshot::ScreenshotTool tool({0, out.path.string(), 1, 20}, log);
  std::string error;
  ASSERT_TRUE(tool.listen(&error)) << error;
  int fd = -1;
  std::thread app([&] {
    fd = connectTo(tool.port());
    if (fd < 0) return;
    readSome(fd, 13);
    sendAll(fd, frame(2, utf("first") + kPng) + frame(2, utf("second") + kPng));
  });
  EXPECT_EQ(tool.run(), 1);
  app.join();
  ASSERT_GE(fd, 0);
  EXPECT_EQ(tool.run(), 1);
  ::close(fd);
  EXPECT_EQ(slurp(out.path / "first-1.png"), kPng);
  EXPECT_EQ(slurp(out.path / "second-2.png"), kPng);
}

// Clients that send nothing, half a frame or a header claiming 4 GiB do not
// hold the tool from an app that connects after them: it is served at once,
// the oversized one is dropped on its header and the others at their
// deadline, each with a line.
TEST(ScreenshotTool, BadOrSilentClientsAreDroppedWhileAGoodOneIsServed) {
  TempDir out;
  std::ostringstream log;
  screenshot::ToolOptions options{0, out.path.string(), 1, 20};
  options.clientSeconds = 5;
  screenshot::ScreenshotTool tool(options, log);
  std::string error;
  ASSERT_TRUE(tool.listen(&error)) << error;
  int saved = 0;
  std::thread server([&] { saved = tool.run(); });

  int silent = connectTo(tool.port());
  int huge = connectTo(tool.port());
  int half = connectTo(tool.port());
  int good = connectTo(tool.port());
  for (int fd : {silent, huge, half, good}) {
    ASSERT_GE(fd, 0);
    EXPECT_EQ(readSome(fd, 13), frame(1, utf("photo")));
  }
  sendAll(huge, std::string("\0\2\xFF\xFF\xFF\xFF", 6) + "PNG...");
  sendAll(half, frame(2, utf("half") + kPng).substr(0, 12));
  sendAll(good, frame(2, utf("good") + kPng));
  server.join();
  EXPECT_EQ(saved, 1) << log.str();
  EXPECT_EQ(slurp(out.path / "good-1.png"), kPng);

  // Served again, the tool drops the two that still owe their frame once
  // their time is up, and serves the next app.
  server = std::thread([&] { saved = tool.run(); });
  EXPECT_TRUE(closedByPeer(huge));
  EXPECT_TRUE(closedByPeer(silent));
  EXPECT_TRUE(closedByPeer(half));
  int next = connectTo(tool.port());
  ASSERT_GE(next, 0);
  EXPECT_EQ(readSome(next, 13), frame(1, utf("photo")));
  sendAll(next, frame(2, utf("next") + kPng));
  server.join();
  for (int fd : {silent, huge, half, good, next}) ::close(fd);

  EXPECT_EQ(saved, 1) << log.str();
  ASSERT_EQ(tool.saved().size(), 2u);
  EXPECT_EQ(std::filesystem::path(tool.saved()[1]).filename(), "next-2.png");
  EXPECT_EQ(slurp(tool.saved()[1]), kPng);
  const std::string lines = log.str();
  EXPECT_NE(lines.find("dropping app 2: a frame of 4294967295 bytes, more than 16777216"),
            std::string::npos)
      << lines;
  EXPECT_NE(lines.find("dropping app 1: no whole frame within 5 s"), std::string::npos) << lines;
  EXPECT_NE(lines.find("dropping app 3: no whole frame within 5 s"), std::string::npos) << lines;
}

// With every place taken, each newcomer takes the place of a client that has
// sent no screenshot: one that sent nothing at all before one that sent a
// few bytes, the oldest first. An app that has sent a screenshot keeps its
// place, and once such apps hold every place a newcomer is refused.
TEST(ScreenshotTool, NewcomersTakeThePlacesOfClientsThatSentNoScreenshot) {
  TempDir out;
  std::ostringstream log;
  screenshot::ScreenshotTool tool({0, out.path.string(), 9, 30}, log);
  std::string error;
  ASSERT_TRUE(tool.listen(&error)) << error;
  int saved = 0;
  std::thread server([&] { saved = tool.run(); });
  const std::string photo = frame(1, utf("photo"));

  // App 1 is a real app; app 2 sends a few bytes; apps 3 to 8 send nothing.
  std::vector<int> held;
  for (int n = 1; n <= 8; ++n) {
    held.push_back(connectTo(tool.port()));
    EXPECT_EQ(readSome(held.back(), 13), photo) << "app " << n;
  }
  sendAll(held[0], frame(2, utf("real") + kPng));
  sendAll(held[1], frame(2, utf("slow") + kPng).substr(0, 3));
  // Past the time every one of them has to answer.
  std::this_thread::sleep_for(screenshot::ScreenshotTool::kAnswerTime +
                              std::chrono::milliseconds(100));

  // Apps 9 to 15 are served in turn, in the places of apps 3 to 8, then 2.
  std::vector<int> newcomers;
  for (int n = 9; n <= 15; ++n) {
    newcomers.push_back(connectTo(tool.port()));
    EXPECT_EQ(readSome(newcomers.back(), 13), photo) << "app " << n;
    sendAll(newcomers.back(), frame(2, utf("app" + std::to_string(n)) + kPng));
  }
  for (std::size_t i = 1; i < held.size(); ++i) EXPECT_TRUE(closedByPeer(held[i])) << i;
  for (int fd : newcomers) EXPECT_TRUE(openAndQuiet(fd));
  // Now every place is held by an app that has sent a screenshot.
  int refused = connectTo(tool.port());
  EXPECT_TRUE(closedByPeer(refused));
  // App 1 still has its place: its next picture is saved.
  sendAll(held[0], frame(2, utf("real") + kPng));
  server.join();
  for (int fd : held) ::close(fd);
  for (int fd : newcomers) ::close(fd);
  ::close(refused);

  EXPECT_EQ(saved, 9);
  for (int n = 9; n <= 15; ++n)
    EXPECT_TRUE(std::filesystem::exists(
        out.path / ("app" + std::to_string(n) + "-" + std::to_string(n - 7) + ".png")))
        << n;
  EXPECT_EQ(slurp(out.path / "real-9.png"), kPng);
  const std::string lines = log.str();
  for (int n = 3; n <= 8; ++n)
    EXPECT_NE(lines.find("dropping app " + std::to_string(n) + " to make room for app " +
                         std::to_string(n + 6) + ": it has sent nothing since it connected\n"),
              std::string::npos)
        << lines;
  EXPECT_NE(lines.find("dropping app 2 to make room for app 15: it has sent no screenshot, and "
                       "nothing for "),
            std::string::npos)
      << lines;
  EXPECT_EQ(lines.find("dropping app 1 "), std::string::npos) << lines;
  EXPECT_NE(lines.find("refusing app 16: 8 apps are connected already"), std::string::npos)
      << lines;
}

// An app that connects once while clients that send nothing or trickle bytes,
// and connect again whenever they are dropped, crowd every place is still
// asked for its photo in time to answer, and its picture is saved.
TEST(ScreenshotTool, AnAppIsServedWhileReconnectingClientsCrowdTheTool) {
  TempDir out;
  std::ostringstream log;
  screenshot::ScreenshotTool tool({0, out.path.string(), 1, 30}, log);
  std::string error;
  ASSERT_TRUE(tool.listen(&error)) << error;
  int saved = 0;
  std::thread server([&] { saved = tool.run(); });
  {
    Crowd crowd(tool.port(), 16);
    for (int i = 0; i < 3000 && crowd.asked() < 8; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(crowd.asked(), 8);
    int app = connectTo(tool.port());
    EXPECT_GE(app, 0);
    EXPECT_EQ(readSome(app, 13), frame(1, utf("photo")));
    sendAll(app, frame(2, utf("good") + kPng));
    server.join();
    ::close(app);
  }
  EXPECT_EQ(saved, 1) << log.str();
  EXPECT_EQ(slurp(out.path / "good-1.png"), kPng);
  EXPECT_NE(log.str().find(" to make room for app "), std::string::npos) << log.str();
}

// With no app to connect, the tool waits out its one-second timeout and
// returns having saved nothing. (Only the lower bound is checked: how much
// longer it takes depends on the machine's load.)
TEST(ScreenshotTool, GivesUpAtTheTimeout) {
  TempDir out;
  std::ostringstream log;
  screenshot::ScreenshotTool tool({0, out.path.string(), 1, 1}, log);
  std::string error;
  ASSERT_TRUE(tool.listen(&error)) << error;
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(tool.run(), 0);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(ScreenshotTool, FileStemsKeepOnlySafeCharacters) {
  EXPECT_EQ(screenshot::safeFileStem("com.example.tovi"), "com.example.tovi");
  EXPECT_EQ(screenshot::safeFileStem("a/b\\c d"), "a_b_c_d");
  EXPECT_EQ(screenshot::safeFileStem(".."), "_..");
  EXPECT_EQ(screenshot::safeFileStem(""), "_");
  EXPECT_EQ(screenshot::safeFileStem(std::string(300, 'z')).size(), 100u);
}
