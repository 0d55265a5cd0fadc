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
// asked with its own key).
//
// At most kMaxConnections are open at once. When every place is taken, a
// newcomer takes the place of one that has sent no screenshot yet and has had
// kAnswerTime to answer, with a line naming it: one that has sent nothing at
// all first, the oldest of those, else the one heard from longest ago. So
// clients that send nothing or trickle bytes cannot keep an app out, and one
// that just came keeps its place long enough to answer. Newcomers wait in the
// listen queue, in the order they came, while every such connection is still
// within its time to answer. Apps that have sent a screenshot keep their
// places; when they hold all of them, a newcomer is closed at once with a line.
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
  // How long a connection keeps its place against newcomers before it has
  // sent a screenshot: ample for an app to answer the command.
  static constexpr std::chrono::seconds kAnswerTime{1};

 private:
  using Clock = std::chrono::steady_clock;
  struct Connection;

  // When a newcomer may next be taken from the listen queue (see above).
  Clock::time_point nextAccept(Clock::time_point now) const;
  void accept(Clock::time_point now);
  // The index of the connection a newcomer takes the place of, if any.
  std::optional<std::size_t> evictionCandidate(Clock::time_point now) const;
  // Reads what the connection has sent; false when it is to be dropped.
  bool receive(Connection& c, Clock::time_point now);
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
