#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace screenshot {

struct ToolOptions {
  int port = 52001;  // 0 picks a free port
  std::string outDir = ".";
  int count = 1;  // pictures to save before exiting
  double timeoutSeconds = 30;
};

// The local end of the app's debug screenshot link. Listens on 127.0.0.1,
// sends the command "photo" to each app that connects, and saves every
// screenshot frame (type 2: application id, then PNG bytes) it receives as
// a PNG file in the output folder. Frames of other types are drained and
// ignored; a connection that closes is replaced by the next one.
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
  // Serves until `count` pictures are saved or the timeout passes; returns
  // how many were saved.
  int run();
  const std::vector<std::string>& saved() const { return saved_; }

  // Screenshots larger than this are drained and not saved.
  static constexpr std::uint32_t kMaxPicture = 64u * 1024 * 1024;

 private:
  void closeClient();
  // Consumes received bytes; handles each frame that completes.
  void consume(const char* data, std::size_t n);
  void handleScreenshot(const std::string& body);

  ToolOptions options_;
  std::ostream& log_;
  int listener_ = -1;
  int client_ = -1;
  int port_ = 0;
  std::vector<std::string> saved_;
  // Frame reading state.
  std::string header_;
  std::uint16_t type_ = 0;
  std::uint32_t left_ = 0;
  bool inBody_ = false;
  bool keep_ = false;
  std::string body_;
  int sequence_ = 0;
};

// A file name made only of letters, digits, ".", "-" and "_" from an app id
// that came over the wire; never empty, never starting with ".".
std::string safeFileStem(const std::string& appId);

}  // namespace screenshot
