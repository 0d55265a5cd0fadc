#include "tools/screenshot/ScreenshotTool.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace screenshot {

namespace {

constexpr std::uint16_t kCommand = FrameAssembler::kCommand;
constexpr std::uint16_t kScreenshot = FrameAssembler::kScreenshot;

std::string frame(std::uint16_t type, const std::string& body) {
  std::string out;
  out.push_back(static_cast<char>(type >> 8));
  out.push_back(static_cast<char>(type & 0xFF));
  auto n = static_cast<std::uint32_t>(body.size());
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(n >> shift));
  return out + body;
}

std::string command(const std::string& text) {
  std::string body;
  body.push_back(static_cast<char>(text.size() >> 8));
  body.push_back(static_cast<char>(text.size() & 0xFF));
  return frame(kCommand, body + text);
}

// Never waits: a client that leaves no room for a few bytes is not read from.
bool sendAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

// One open connection and the frame being read from it.
struct ScreenshotTool::Connection {
  int fd = -1;
  int number = 0;
  FrameAssembler frames;
  // Set while the connection owes a frame: from its start until its first
  // screenshot, and from the first byte of each later frame until its end.
  std::optional<Clock::time_point> deadline;
  bool delivered = false;                      // a whole screenshot came
  Clock::time_point since;                     // when it connected
  std::optional<Clock::time_point> lastHeard;  // when its last byte came
  // What came after the picture that ended the last run (at most one read),
  // read first by the next run.
  std::string unread;

  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    if (fd >= 0) ::close(fd);
  }
};

ScreenshotTool::ScreenshotTool(ToolOptions options, std::ostream& log)
    : options_(std::move(options)), log_(log) {}

ScreenshotTool::~ScreenshotTool() {
  connections_.clear();
  if (listener_ >= 0) ::close(listener_);
}

bool ScreenshotTool::listen(std::string* error) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) {
    *error = std::string("socket: ") + std::strerror(errno);
    return false;
  }
  int yes = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<std::uint16_t>(options_.port));
  socklen_t len = sizeof addr;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    *error =
        "cannot listen on 127.0.0.1:" + std::to_string(options_.port) + ": " + std::strerror(errno);
    return false;
  }
  port_ = ntohs(addr.sin_port);
  return true;
}

ScreenshotTool::Clock::time_point ScreenshotTool::clientDeadline() const {
  return Clock::now() + std::chrono::milliseconds(static_cast<long>(options_.clientSeconds * 1000));
}

ScreenshotTool::Clock::time_point ScreenshotTool::nextAccept(Clock::time_point now) const {
  if (connections_.size() < kMaxConnections) return now;
  auto at = Clock::time_point::max();
  for (const auto& c : connections_)
    if (!c->delivered) at = std::min(at, c->since + kAnswerTime);
  // With every place held by an app that has sent a screenshot, a newcomer
  // is taken only to be refused.
  return at == Clock::time_point::max() ? now : std::max(at, now);
}

std::optional<std::size_t> ScreenshotTool::evictionCandidate(Clock::time_point now) const {
  std::optional<std::size_t> best;
  // Sent nothing at all before sent something; then the longest silence.
  auto key = [](const Connection& c) {
    return std::pair(c.lastHeard.has_value(), c.lastHeard.value_or(c.since));
  };
  for (std::size_t i = 0; i < connections_.size(); ++i) {
    const Connection& c = *connections_[i];
    if (c.delivered || now - c.since < kAnswerTime) continue;
    if (!best || key(c) < key(*connections_[*best])) best = i;
  }
  return best;
}

void ScreenshotTool::accept(Clock::time_point now) {
  int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (fd < 0) return;
  auto c = std::make_unique<Connection>();
  c->fd = fd;
  c->number = ++connected_;
  c->since = now;
  if (connections_.size() >= kMaxConnections) {
    const auto victim = evictionCandidate(now);
    if (!victim) {
      log_ << "refusing app " << c->number << ": " << kMaxConnections
           << " apps are connected already" << std::endl;
      return;
    }
    const auto at = connections_.begin() + static_cast<std::ptrdiff_t>(*victim);
    const Connection& old = **at;
    log_ << "dropping app " << old.number << " to make room for app " << c->number << ": ";
    if (old.lastHeard)
      log_ << "it has sent no screenshot, and nothing for "
           << std::chrono::duration_cast<std::chrono::milliseconds>(now - *old.lastHeard).count()
           << " ms" << std::endl;
    else
      log_ << "it has sent nothing since it connected" << std::endl;
    connections_.erase(at);
  }
  log_ << "app " << c->number << " connected; asking for a photo" << std::endl;
  if (!sendAll(fd, command("photo"))) {
    log_ << "dropping app " << c->number << ": cannot send it the command" << std::endl;
    return;
  }
  c->deadline = clientDeadline();
  connections_.push_back(std::move(c));
}

int ScreenshotTool::run() {
  const auto end =
      Clock::now() + std::chrono::milliseconds(static_cast<long>(options_.timeoutSeconds * 1000));
  const std::size_t before = saved_.size();
  target_ = before + static_cast<std::size_t>(options_.count);
  for (std::size_t i = connections_.size(); i-- > 0;) {
    Connection& c = *connections_[i];
    if (c.unread.empty() || saved_.size() >= target_) continue;
    const std::string rest = std::exchange(c.unread, {});
    if (!consume(c, rest))
      connections_.erase(connections_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  std::vector<pollfd> fds;
  while (saved_.size() < target_) {
    auto now = Clock::now();
    if (now >= end) break;
    auto wake = end;
    for (const auto& c : connections_)
      if (c->deadline && *c->deadline < wake) wake = *c->deadline;
    // While no place can be had, newcomers stay in the listen queue.
    const auto acceptAt = nextAccept(now);
    const bool listening = acceptAt <= now;
    if (!listening) wake = std::min(wake, acceptAt);
    // Rounded up, so the wait never ends before a deadline.
    auto wait = std::chrono::ceil<std::chrono::milliseconds>(wake - now).count();
    fds.assign(1, pollfd{listening ? listener_ : -1, POLLIN, 0});
    for (const auto& c : connections_) fds.push_back(pollfd{c->fd, POLLIN, 0});
    int ready = ::poll(fds.data(), fds.size(), static_cast<int>(std::clamp<long>(wait, 0, 1000)));
    if (ready < 0 && errno != EINTR) break;
    now = Clock::now();
    // Connections first, so that a frame that came is not lost to a deadline.
    std::vector<bool> drop(connections_.size(), false);
    for (std::size_t i = 0; i < connections_.size(); ++i) {
      Connection& c = *connections_[i];
      if (ready > 0 && fds[i + 1].revents != 0) drop[i] = !receive(c, now);
      // Checked after reading too, so that a client trickling bytes cannot
      // put its deadline off.
      if (!drop[i] && c.deadline && now >= *c.deadline) {
        log_ << "dropping app " << c.number << ": no whole frame within " << options_.clientSeconds
             << " s" << std::endl;
        drop[i] = true;
      }
      if (saved_.size() >= target_) break;
    }
    for (std::size_t i = drop.size(); i-- > 0;)
      if (drop[i]) connections_.erase(connections_.begin() + static_cast<std::ptrdiff_t>(i));
    if (ready > 0 && (fds[0].revents & POLLIN) != 0 && nextAccept(now) <= now) accept(now);
  }
  return static_cast<int>(saved_.size() - before);
}

bool ScreenshotTool::receive(Connection& c, Clock::time_point now) {
  char buf[64 * 1024];
  ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
  if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return true;
  if (n < 0) {
    log_ << "dropping app " << c.number << ": " << std::strerror(errno) << std::endl;
    return false;
  }
  if (n == 0) {
    log_ << "app " << c.number << " disconnected" << std::endl;
    return false;
  }
  c.lastHeard = now;
  return consume(c, std::string_view(buf, static_cast<std::size_t>(n)));
}

bool ScreenshotTool::consume(Connection& c, std::string_view data) {
  Frame done;
  for (;;) {
    if (data.empty()) return true;
    // The first byte of a frame starts its clock.
    if (c.frames.betweenFrames() && !c.deadline) c.deadline = clientDeadline();
    switch (c.frames.next(data, &done)) {
      case FrameAssembler::Step::NeedMore:
        return true;
      case FrameAssembler::Step::Drop:
        log_ << "dropping app " << c.number << ": " << c.frames.reason() << std::endl;
        return false;
      case FrameAssembler::Step::Frame:
        break;
    }
    if (done.type == kScreenshot) {
      if (handleScreenshot(done.body)) c.delivered = true;
    }
    if (c.delivered) c.deadline.reset();
    std::string().swap(done.body);
    if (saved_.size() >= target_) {
      c.unread.assign(data);
      return true;
    }
  }
}

bool ScreenshotTool::handleScreenshot(const std::string& body) {
  Screenshot shot;
  std::string problem;
  if (!parseScreenshot(body, &shot, &problem)) {
    log_ << "skipping a screenshot " << problem << std::endl;
    return false;
  }
  const std::string& appId = shot.appId;
  const std::string& png = shot.png;
  const std::string stem = safeFileStem(appId);
  std::filesystem::path dir(options_.outDir);
  // Never overwrite: take the next free number.
  for (int tries = 0; tries < 100000; ++tries) {
    std::filesystem::path path = dir / (stem + "-" + std::to_string(++sequence_) + ".png");
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wbx"));
    if (!file) {
      if (errno == EEXIST) continue;
      log_ << "cannot write " << path.string() << ": " << std::strerror(errno) << std::endl;
      return true;
    }
    bool ok = std::fwrite(png.data(), 1, png.size(), file.get()) == png.size();
    ok = std::fflush(file.get()) == 0 && ok;
    if (!ok) {
      log_ << "cannot write " << path.string() << ": " << std::strerror(errno) << std::endl;
      file.reset();
      std::filesystem::remove(path);
      return true;
    }
    saved_.push_back(path.string());
    log_ << "saved " << path.string() << " (" << png.size() << " bytes from " << appId << ")"
         << std::endl;
    return true;
  }
  return true;
}

}  // namespace screenshot
