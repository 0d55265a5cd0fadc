#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace screenshot {

// One frame of the app's debug link: its type, and its body when it is a
// screenshot (other frames are drained, their bodies never held).
struct Frame {
  std::uint16_t type = 0;
  std::string body;
  bool operator==(const Frame&) const = default;
};

// Turns the bytes a connection sends, in reads of any size, into frames: a
// 2-byte type, a 4-byte big-endian body length, the body. A header that
// announces a body larger than kMaxFrame is a reason to drop the connection,
// told before any of that body is read.
class FrameAssembler {
 public:
  static constexpr std::uint16_t kCommand = 1;
  static constexpr std::uint16_t kScreenshot = 2;
  // The largest frame body a client may send: a PNG of the stage (800 x 480,
  // or twice that) with a wide margin, the bound the app puts on an image.
  static constexpr std::uint32_t kMaxFrame = 16u * 1024 * 1024;

  enum class Step { NeedMore, Frame, Drop };

  // Takes bytes from the front of `in` until a frame completes (Step::Frame,
  // the frame moved into *out; what is left of `in` is the next frame's),
  // `in` runs out (Step::NeedMore) or a header breaks the bound (Step::Drop,
  // see reason(); the assembler takes nothing more after that).
  Step next(std::string_view& in, Frame* out);

  // Why the last Step::Drop dropped the connection.
  const std::string& reason() const { return reason_; }
  // True when no part of a frame is held: the next byte starts one.
  bool betweenFrames() const { return !inBody_ && header_.empty(); }
  // The bytes held for the frame being read.
  std::size_t held() const { return header_.size() + body_.size(); }

 private:
  std::string header_;
  std::uint16_t type_ = 0;
  std::uint32_t left_ = 0;
  bool inBody_ = false;
  bool dropped_ = false;
  std::string body_;
  std::string reason_;
};

// A screenshot frame's body: a length-prefixed UTF-8 application id, then
// PNG bytes.
struct Screenshot {
  std::string appId;
  std::string png;
};

// Reads a screenshot body into *out; false with *problem set (such as
// "without an application id") when it is not one: no id, an id cut short,
// or bytes after it that do not start with the PNG signature.
bool parseScreenshot(const std::string& body, Screenshot* out, std::string* problem);

// A file name made only of letters, digits, ".", "-" and "_" from an app id
// that came over the wire; never empty, never starting with ".".
std::string safeFileStem(const std::string& appId);

}  // namespace screenshot
