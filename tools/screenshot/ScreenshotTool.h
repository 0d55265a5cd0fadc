#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/screenshot/FrameAssembler.h"

namespace screenshot {

struct ToolOptions {
  int port = 52001;  // 0 picks a free port
  std::string outDir = ".";
  int count = 1;  // pictures to save before exiting
  double timeoutSeconds = 30;
  // How long one connection may take to deliver its first screenshot, and
  // any later frame once its first byte has come.
  double clientSeconds = 10;
};

// The local end of the app's debug screenshot link. Listens on 127.0.0.1,
// sends the command "photo" to each app that connects, and saves every
// screenshot frame (type 2: application id, then PNG bytes) it receives as
// a PNG file in the output folder. Frames of other types are drained and
// ignored.
//
// Several connections are served at once, so one client cannot hold the tool
// from the next: a connection that sends a frame larger than kMaxFrame, or
// does not finish a frame in time (see ToolOptions::clientSeconds), is
// dropped with a line. Between frames, a connection that has delivered a
// well-formed screenshot may stay idle for as long as it likes (the app sends more when
// asked with its own key). At most kMaxConnections are open at once; one past
// that is closed at once with a line.
class ScreenshotTool {
 public:
  ScreenshotTool(ToolOptions options, std::ostream& log);
  ~ScreenshotTool();
  ScreenshotTool(const ScreenshotTool&) = delete;
  ScreenshotTool& operator=(const ScreenshotTool&) = delete;

  // Binds and listens; false with *error set when that fails.
  bool listen(std::string* error);
  // The port listened on (after listen()).
  int port() const { return port_; }
  // Serves until `count` more pictures are saved or the timeout passes;
  // returns how many it saved. Connections stay open from one run to the next.
  int run();
  const std::vector<std::string>& saved() const { return saved_; }

  static constexpr std::uint32_t kMaxFrame = FrameAssembler::kMaxFrame;
  static constexpr std::size_t kMaxConnections = 8;

 private:
  using Clock = std::chrono::steady_clock;
  struct Connection;

  void accept();
  // Reads what the connection has sent; false when it is to be dropped.
  bool receive(Connection& c);
  // Consumes received bytes; handles each frame that completes. False, with
  // a line, when the connection broke the bounds.
  bool consume(Connection& c, std::string_view data);
  // Saves a well-formed screenshot; false when it was not one (no id, not a
  // PNG), whether or not the file could be written.
  bool handleScreenshot(const std::string& body);
  Clock::time_point clientDeadline() const;

  ToolOptions options_;
  std::ostream& log_;
  int listener_ = -1;
  int port_ = 0;
  int connected_ = 0;  // connections accepted so far, to name them in lines
  std::vector<std::unique_ptr<Connection>> connections_;
  std::vector<std::string> saved_;
  int sequence_ = 0;
  std::size_t target_ = 0;  // saved_.size() at which this run ends
};

}  // namespace screenshot
