#pragma once

// Shared by the resource tests: a runtime with a network service over a
// temporary application directory, a bounded frame loop, and a loopback
// HTTP server that counts requests.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/net/NetworkService.h"
#include "engine/runtime/Runtime.h"
#include "foundation/res/ResManager.h"
#include "shell_test_support.h"
#include "support/Headless.h"
#include "support/ServerThread.h"

namespace restest {

class ResFixture : public ::testing::Test {
 protected:
  void SetUp() override { shell::ResManager::reset(); }
  void TearDown() override { shell::ResManager::reset(); }

  void write(const std::string& relative, const std::string& bytes) {
    shell_test::writeWhole(app / relative, bytes);
  }
  // Polls and ticks until `done` holds, about a millisecond a round, at most
  // `maxRounds` rounds. Returns whether `done` held.
  bool runUntil(const std::function<bool()>& done, int maxRounds = 3000) {
    for (int i = 0; i < maxRounds && !done(); ++i) {
      net.poll();
      rt.tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Runs a fixed number of rounds (to show that something does not happen).
  void runFor(int rounds) {
    runUntil([] { return false; }, rounds);
  }
  std::string console() { return rt.console().text(); }
  int count(const std::string& needle) {
    const std::string& text = rt.console().text();
    int n = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
  }

  engine::Runtime rt{support::quietOptions()};
  shell_test::TempDir app;
  engine::NetworkService net{rt, app.str()};
};

// An HTTP server on 127.0.0.1: "/fail..." answers 500, "/slow..." waits
// 300 ms, anything else answers "body of <path>". Counts requests by path.
class HttpServer {
 public:
  HttpServer() {
    server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        ++hits_[req.path];
      }
      if (req.path.rfind("/fail", 0) == 0) {
        res.status = 500;
        res.set_content("broken", "text/plain");
        return;
      }
      if (req.path.rfind("/slow", 0) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
      res.set_content("body of " + req.path, "text/plain");
    });
    // One request per connection, so stopping does not wait for idle ones.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_.emplace(server_);
  }
  // Stopped first: the handlers use the members below.
  ~HttpServer() { thread_.reset(); }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int hits(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    return hits_[path];
  }

 private:
  httplib::Server server_;
  std::optional<testsupport::ServerThread<httplib::Server>> thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::map<std::string, int> hits_;
};

}  // namespace restest
