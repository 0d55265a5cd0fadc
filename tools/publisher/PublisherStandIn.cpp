/*
 * Serves scripted HTTP answers on loopback. The config text becomes steps per path, start() binds
 * the port and runs the server's loop on a thread, and GET and POST requests reach answer(), which
 * records the request before it serves a file or plays the path's next step. The mutex guards what
 * concurrent requests share: the records, the count served per path and the stop flag. The config
 * does not change after construction, so it is read without the lock. An instance is good for one
 * start() and stop(), since neither `stopped_` nor `ended_` is reset.
 */
#include "tools/publisher/PublisherStandIn.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tools/publisher/BoundedServer.h"

namespace tools {

namespace {

std::int64_t nowMs() {
  using namespace std::chrono;
  // The steady clock has no fixed epoch, so only differences between two of these values mean
  // anything; changes to the system time do not disturb them.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The listening socket's options: SO_REUSEADDR alone, so a restart may bind
// beside connections still closing, but never beside another listener (the
// library's default, SO_REUSEPORT, lets a second stand-in share the port and
// take half of the requests).
void exclusiveSocketOptions(int sock) {
  int yes = 1;
  ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// Why 127.0.0.1:port cannot be bound, found by trying it as the server does.
std::string bindProblem(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::strerror(errno);
  exclusiveSocketOptions(fd);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  int rc = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  // Saved at once, because close() may overwrite errno.
  int err = errno;
  ::close(fd);
  // The trial succeeded where the server's own bind had failed, so there is no error code to
  // explain.
  if (rc == 0) return "it could not be bound";
  if (err == EADDRINUSE)
    return "the port is already taken (another stand-in or program listens on it)";
  return std::strerror(err);
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement that contains `from` is not
  // expanded again. `from` must not be empty: it would match at every position and the loop would
  // not end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

bool readStep(const nlohmann::json& j, PublisherStep& step, std::string& why) {
  if (!j.is_object()) return why = "a step must be an object", false;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    const auto& v = it.value();
    if (k == "status" || k == "delayMs" || k == "times") {
      if (!v.is_number_integer()) return why = "'" + k + "' must be a whole number", false;
      int n = v.get<int>();
      if (k == "status" && (n < 100 || n > 599)) return why = "'status' must be 100 to 599", false;
      // `times` starts at 1, as a step with 0 could not be picked by count in stepFor(); a delay
      // of 0 just means no wait.
      if (k != "status" && n < (k == "times" ? 1 : 0))
        return why = "'" + k + "' is out of range", false;
      (k == "status" ? step.status : k == "delayMs" ? step.delayMs : step.times) = n;
    } else if (k == "hang" || k == "drop") {
      if (!v.is_boolean()) return why = "'" + k + "' must be true or false", false;
      (k == "hang" ? step.hang : step.drop) = v.get<bool>();
    } else if (k == "body") {
      step.body = v.is_string() ? v.get<std::string>() : v.dump();
    } else {
      return why = "unknown key '" + k + "'", false;
    }
  }
  return true;
}

}  // namespace

std::optional<PublisherConfig> parsePublisherConfig(const std::string& text, std::string& error) {
  // The `false` makes malformed text come back as a discarded value instead of an exception.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "the config is not a JSON object";
    return std::nullopt;
  }
  PublisherConfig config;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& path = it.key();
    if (path.empty() || path[0] != '/') {
      error = "path '" + path + "' must start with '/'";
      return std::nullopt;
    }
    // An empty list is refused here because stepFor() falls back on the last step and needs one to
    // exist.
    if (!it.value().is_array() || it.value().empty()) {
      error = path + ": expected a non-empty list of steps";
      return std::nullopt;
    }
    auto& steps = config[path];
    for (size_t i = 0; i < it.value().size(); ++i) {
      PublisherStep step;
      std::string why;
      if (!readStep(it.value()[i], step, why)) {
        error = path + " step " + std::to_string(i + 1) + ": " + why;
        return std::nullopt;
      }
      steps.push_back(step);
    }
  }
  return config;
}

// Walks the steps, taking each one's `times` off n until n falls inside a step. With times 2 and
// 1, n = 0 and 1 give the first step and n = 2 leaves 0, which gives the second; n = 3 runs past
// the end and repeats the last. The reference points into `steps`.
const PublisherStep& stepFor(const std::vector<PublisherStep>& steps, int n) {
  for (const auto& s : steps) {
    if (n < s.times) return s;
    n -= s.times;
  }
  return steps.back();
}

PublisherStandIn::PublisherStandIn(PublisherConfig config, std::string filesDir,
                                   std::string recordPath, RequestBounds bounds)
    : config_(std::move(config)),
      filesDir_(std::move(filesDir)),
      recordPath_(std::move(recordPath)),
      server_(std::make_unique<BoundedServer>(bounds)) {
  // Empties a record file left from an earlier run, since record() only appends.
  if (!recordPath_.empty()) std::ofstream(recordPath_, std::ios::trunc);
  auto handler = [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); };
  server_->Get(".*", handler);
  server_->Post(".*", handler);
  // Must come before start(), because the library applies these options when it creates the socket
  // to bind.
  server_->set_socket_options(exclusiveSocketOptions);
}

PublisherStandIn::~PublisherStandIn() {
  stop();
}

bool PublisherStandIn::start(int port, std::string& error) {
  port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                    : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
  if (port_ <= 0) {
    error = "cannot listen on 127.0.0.1 port " + std::to_string(port) + ": " + bindProblem(port);
    port_ = 0;
    return false;
  }
  server_->deepenBacklog();
  // The port and start time are set before the thread exists, so request handlers can read them
  // without the lock.
  startMs_ = nowMs();
  thread_ = std::thread([this] {
    server_->listen_after_bind();
    // Lets stop() see that the loop has already returned; otherwise it would wait for is_running()
    // to turn true again.
    ended_ = true;
  });
  return true;
}

void PublisherStandIn::stop() {
  {
    // The flag changes under the lock so that an answer which has just tested it and is about to
    // wait cannot miss the notification.
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  // Delayed and hanging answers each occupy a worker, so they are woken before the join, which
  // needs the workers to finish.
  stopping_.notify_all();
  if (thread_.joinable()) {
    // The server's stop() reaches only a loop that has begun: stopped before
    // that, the thread would go on to listen for good. The thread never
    // blocks before its loop, so this wait ends.
    while (!server_->is_running() && !ended_) std::this_thread::yield();
    server_->stop();
    thread_.join();
  }
}

std::vector<std::string> PublisherStandIn::records() const {
  std::lock_guard lock(mutex_);
  return records_;
}

void PublisherStandIn::record(const httplib::Request& req) {
  std::string query;
  if (auto q = req.target.find('?'); q != std::string::npos) query = req.target.substr(q + 1);
  nlohmann::json fields = nlohmann::json::object();
  // A repeated name keeps its last value: a=1&a=2 is recorded as "2", while the raw query still
  // shows both.
  for (const auto& [k, v] : req.params) fields[k] = v;
  // One lock spans the numbering, the push and the file append, so the file's lines follow `seq`,
  // which starts at 1.
  std::lock_guard lock(mutex_);
  nlohmann::json line = {
      {"seq", records_.size() + 1}, {"ms", nowMs() - startMs_}, {"method", req.method},
      {"path", req.path},           {"query", query},           {"fields", fields}};
  // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
  records_.push_back(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  if (!recordPath_.empty()) std::ofstream(recordPath_, std::ios::app) << records_.back() << "\n";
}

void PublisherStandIn::answer(const httplib::Request& req, httplib::Response& res) {
  record(req);
  auto found = config_.find(req.path);
  if (found == config_.end()) {
    std::string rel = req.path.substr(1);
    // Any ".." is refused, even inside a name such as "a..b.png", so a request cannot use it to
    // climb out of the files folder.
    if (filesDir_.empty() || rel.find("..") != std::string::npos) {
      res.status = 404;
      return;
    }
    std::ifstream in(filesDir_ + "/" + rel, std::ios::binary);
    if (!in) {
      res.status = 404;
      return;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    res.set_content(bytes, req.path.ends_with(".png") ? "image/png" : "application/octet-stream");
    return;
  }
  PublisherStep step;
  {
    std::lock_guard lock(mutex_);
    // Picking and counting happen under one lock, so two simultaneous requests for a path get
    // successive positions. The count starts at 0.
    step = stepFor(found->second, served_[req.path]++);
  }
  if (step.delayMs > 0 || step.hang) {
    std::unique_lock lock(mutex_);
    auto done = [this] { return stopped_; };
    // A hang takes precedence over a delay. Both waits release the mutex, so other requests go on
    // meanwhile, and after a stop the step still continues to its drop or answer below.
    if (step.hang)
      stopping_.wait(lock, done);
    else
      stopping_.wait_for(lock, std::chrono::milliseconds(step.delayMs), done);
  }
  if (step.drop) {
    // Announces a body and then gives up, so the connection closes unanswered.
    res.set_content_provider(16, "text/plain",
                             [](size_t, size_t, httplib::DataSink&) { return false; });
    return;
  }
  res.status = step.status;
  res.set_content(replaceAll(step.body, "{base}", base()), "text/plain; charset=utf-8");
}

}  // namespace tools
