#include "tools/screenshot/ScreenshotTool.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace screenshot {

namespace {

constexpr std::uint16_t kCommand = 1;
constexpr std::uint16_t kScreenshot = 2;
const char kPngSignature[] = "\x89PNG\r\n\x1a\n";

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

bool sendAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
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

std::string safeFileStem(const std::string& appId) {
  std::string out;
  for (char c : appId.substr(0, 100)) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '-' || c == '_';
    out.push_back(ok ? c : '_');
  }
  if (out.empty() || out.front() == '.') out.insert(out.begin(), '_');
  return out;
}

ScreenshotTool::ScreenshotTool(ToolOptions options, std::ostream& log)
    : options_(std::move(options)), log_(log) {}

ScreenshotTool::~ScreenshotTool() {
  closeClient();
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
      ::listen(listener_, 4) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    *error =
        "cannot listen on 127.0.0.1:" + std::to_string(options_.port) + ": " + std::strerror(errno);
    return false;
  }
  port_ = ntohs(addr.sin_port);
  return true;
}

void ScreenshotTool::closeClient() {
  if (client_ >= 0) ::close(client_);
  client_ = -1;
  header_.clear();
  body_.clear();
  inBody_ = false;
}

int ScreenshotTool::run() {
  using Clock = std::chrono::steady_clock;
  const auto deadline =
      Clock::now() + std::chrono::milliseconds(static_cast<long>(options_.timeoutSeconds * 1000));
  char buf[64 * 1024];
  while (static_cast<int>(saved_.size()) < options_.count) {
    const auto now = Clock::now();
    if (now >= deadline) break;
    // Rounded up, so the wait never ends before the deadline.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
    pollfd p{client_ >= 0 ? client_ : listener_, POLLIN, 0};
    int ready = ::poll(&p, 1, static_cast<int>(std::min<long>(left.count(), 1000)));
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    if (client_ < 0) {
      client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client_ < 0) continue;
      log_ << "app connected; asking for a photo" << std::endl;
      if (!sendAll(client_, command("photo"))) closeClient();
      continue;
    }
    ssize_t n = ::recv(client_, buf, sizeof buf, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      log_ << "app disconnected" << std::endl;
      closeClient();
      continue;
    }
    consume(buf, static_cast<std::size_t>(n));
  }
  return static_cast<int>(saved_.size());
}

void ScreenshotTool::consume(const char* data, std::size_t n) {
  while (n > 0) {
    if (!inBody_) {
      std::size_t take = std::min(n, 6 - header_.size());
      header_.append(data, take);
      data += take;
      n -= take;
      if (header_.size() < 6) return;
      auto b = [&](int i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(header_[i]));
      };
      type_ = static_cast<std::uint16_t>((b(0) << 8) | b(1));
      left_ = (b(2) << 24) | (b(3) << 16) | (b(4) << 8) | b(5);
      header_.clear();
      inBody_ = true;
      keep_ = type_ == kScreenshot && left_ <= kMaxPicture;
      if (type_ == kScreenshot && !keep_)
        log_ << "skipping a screenshot of " << left_ << " bytes (too large)" << std::endl;
      body_.clear();
    }
    std::size_t take = std::min<std::size_t>(n, left_);
    if (keep_) body_.append(data, take);
    data += take;
    n -= take;
    left_ -= static_cast<std::uint32_t>(take);
    if (left_ == 0) {
      inBody_ = false;
      if (keep_) handleScreenshot(body_);
      body_.clear();
      if (static_cast<int>(saved_.size()) >= options_.count) return;
    }
  }
}

void ScreenshotTool::handleScreenshot(const std::string& body) {
  if (body.size() < 2) {
    log_ << "skipping a screenshot without an application id" << std::endl;
    return;
  }
  std::size_t idLength = (static_cast<std::size_t>(static_cast<unsigned char>(body[0])) << 8) |
                         static_cast<unsigned char>(body[1]);
  if (body.size() < 2 + idLength) {
    log_ << "skipping a screenshot whose application id is cut short" << std::endl;
    return;
  }
  std::string appId = body.substr(2, idLength);
  std::string png = body.substr(2 + idLength);
  if (png.compare(0, 8, kPngSignature, 8) != 0) {
    log_ << "skipping a screenshot from " << appId << " that is not a PNG" << std::endl;
    return;
  }
  const std::string stem = safeFileStem(appId);
  std::filesystem::path dir(options_.outDir);
  // Never overwrite: take the next free number.
  for (int tries = 0; tries < 100000; ++tries) {
    std::filesystem::path path = dir / (stem + "-" + std::to_string(++sequence_) + ".png");
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wbx"));
    if (!file) {
      if (errno == EEXIST) continue;
      log_ << "cannot write " << path.string() << ": " << std::strerror(errno) << std::endl;
      return;
    }
    bool ok = std::fwrite(png.data(), 1, png.size(), file.get()) == png.size();
    ok = std::fflush(file.get()) == 0 && ok;
    if (!ok) {
      log_ << "cannot write " << path.string() << ": " << std::strerror(errno) << std::endl;
      file.reset();
      std::filesystem::remove(path);
      return;
    }
    saved_.push_back(path.string());
    log_ << "saved " << path.string() << " (" << png.size() << " bytes from " << appId << ")"
         << std::endl;
    return;
  }
}

}  // namespace screenshot
