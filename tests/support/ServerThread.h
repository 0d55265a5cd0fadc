#pragma once

// Runs a loopback HTTP server's loop on a thread of its own for one test.
// The server's stop() reaches only a loop that has begun: stopped before
// that, the thread would go on to listen for good and the join would never
// return. So stopping first waits until the loop runs or has returned; the
// thread does nothing that blocks before its loop, so that wait ends.

#include <atomic>
#include <thread>

namespace testsupport {

template <typename Server>
class ServerThread {
 public:
  // `server` is bound to its port already and outlives this.
  explicit ServerThread(Server& server)
      : server_(server), thread_([this] {
          server_.listen_after_bind();
          ended_ = true;
        }) {}
  ServerThread(const ServerThread&) = delete;
  ServerThread& operator=(const ServerThread&) = delete;
  ~ServerThread() { stop(); }

  void stop() {
    if (!thread_.joinable()) return;
    while (!server_.is_running() && !ended_) std::this_thread::yield();
    server_.stop();
    thread_.join();
  }

 private:
  Server& server_;
  std::atomic<bool> ended_{false};
  std::thread thread_;
};

}  // namespace testsupport
