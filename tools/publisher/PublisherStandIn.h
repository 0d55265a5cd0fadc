#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/publisher/RequestBounds.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace tools {

class BoundedServer;

// One answer of the stand-in publisher for a path.
struct PublisherStep {
  int status = 200;
  std::string body;   // "{base}" becomes the stand-in's own address
  int delayMs = 0;    // wait this long before answering
  bool hang = false;  // never answer (until the stand-in stops)
  bool drop = false;  // close the connection without an answer
  int times = 1;      // how many requests this step answers
};

// Steps per path, used in order; the last one repeats.
using PublisherConfig = std::map<std::string, std::vector<PublisherStep>>;

// Reads a config: a JSON object from path to a list of steps. A body given as
// JSON is sent as its compact text. Returns nothing and sets `error`, naming
// the path and step, for anything else.
std::optional<PublisherConfig> parsePublisherConfig(const std::string& text, std::string& error);

// The step that answers the `n`th request (from 0) of a path.
const PublisherStep& stepFor(const std::vector<PublisherStep>& steps, int n);

// A loopback HTTP server standing in for the publisher's web service. Paths of
// the config answer by their steps; every other path serves files from the
// files folder, when one is given. Each request is recorded as a JSON line
// {"seq","ms","method","path","query","fields"} (query raw, fields decoded).
// Requests are held to `bounds`; a step's delay or hang is the answer's and
// no bound cuts it.
class PublisherStandIn {
 public:
  PublisherStandIn(PublisherConfig config, std::string filesDir, std::string recordPath,
                   RequestBounds bounds = {});
  ~PublisherStandIn();
  PublisherStandIn(const PublisherStandIn&) = delete;
  PublisherStandIn& operator=(const PublisherStandIn&) = delete;

  // Binds 127.0.0.1 on `port` (0: any free port) and serves on a thread of
  // its own. False, with `error` saying why, when the port cannot be bound,
  // also when another listener already has it.
  bool start(int port, std::string& error);
  void stop();
  int port() const { return port_; }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // The record lines so far.
  std::vector<std::string> records() const;

 private:
  void answer(const httplib::Request& req, httplib::Response& res);
  void record(const httplib::Request& req);

  PublisherConfig config_;
  std::string filesDir_;
  std::string recordPath_;
  std::unique_ptr<BoundedServer> server_;
  std::thread thread_;
  std::atomic<bool> ended_{false};
  int port_ = 0;
  std::int64_t startMs_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  bool stopped_ = false;
  std::map<std::string, int> served_;
  std::vector<std::string> records_;
};

}  // namespace tools
