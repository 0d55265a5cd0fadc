#pragma once

// Shared by the network tests: driving the frame loop with a hard bound,
// recording a loader's events, and loopback port helpers.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HTTPStatusEvent.h"
#include "engine/net/NetworkService.h"
#include "engine/net/URLLoader.h"
#include "engine/runtime/Runtime.h"

namespace nettest {

// Polls and ticks until `done` holds, at most `maxTries` rounds of about a
// millisecond each. Returns whether `done` held.
template <class Done>
bool runUntil(engine::Runtime& rt, engine::NetworkService& net, Done done, int maxTries = 4000) {
  for (int i = 0; i < maxTries && !done(); ++i) {
    net.poll();
    rt.tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

// Everything a loader sends, as short lines: "open", "progress 5/12",
// "httpStatus 404", "complete", "ioError <text>", "securityError <text>".
struct LoaderLog {
  std::vector<std::string> lines;
  std::vector<double> progress;  // bytesLoaded of each progress event
  int errorID = 0;
  bool finished = false;

  void listen(engine::URLLoader& loader) {
    using namespace engine;
    loader.addEventListener(Event::OPEN, [this](Event&) { lines.push_back("open"); });
    loader.addEventListener(ProgressEvent::PROGRESS, [this](Event& e) {
      auto& p = static_cast<ProgressEvent&>(e);
      progress.push_back(p.bytesLoaded);
      lines.push_back("progress " + std::to_string(static_cast<long>(p.bytesLoaded)) + "/" +
                      std::to_string(static_cast<long>(p.bytesTotal)));
    });
    loader.addEventListener(HTTPStatusEvent::HTTP_STATUS, [this](Event& e) {
      lines.push_back("httpStatus " + std::to_string(static_cast<HTTPStatusEvent&>(e).status));
    });
    loader.addEventListener(Event::COMPLETE, [this](Event&) {
      lines.push_back("complete");
      finished = true;
    });
    for (const char* type : {ErrorEvent::IO_ERROR, ErrorEvent::SECURITY_ERROR}) {
      loader.addEventListener(type, [this](Event& e) {
        auto& err = static_cast<ErrorEvent&>(e);
        lines.push_back(err.type() + " " + err.text);
        errorID = err.errorID;
        finished = true;
      });
    }
  }
  // The lines without progress, which vary with how the body was split.
  std::vector<std::string> milestones() const {
    std::vector<std::string> out;
    for (auto& l : lines)
      if (l.rfind("progress", 0) != 0) out.push_back(l);
    return out;
  }
};

// A loopback port that nothing listens on: bound once, then released.
inline int closedLoopbackPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

}  // namespace nettest
