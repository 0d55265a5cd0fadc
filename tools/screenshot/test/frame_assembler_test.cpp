#include "tools/screenshot/FrameAssembler.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using screenshot::Frame;
using screenshot::FrameAssembler;

std::string frame(std::uint16_t type, const std::string& body) {
  std::string out{static_cast<char>(type >> 8), static_cast<char>(type & 0xFF)};
  auto n = static_cast<std::uint32_t>(body.size());
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(n >> shift));
  return out + body;
}

// Feeds `stream` in reads of `step` bytes; the frames that came and the
// assembler's last step.
std::vector<Frame> feed(FrameAssembler& frames, const std::string& stream, std::size_t step,
                        FrameAssembler::Step* last) {
  std::vector<Frame> out;
  *last = FrameAssembler::Step::NeedMore;
  for (std::size_t at = 0; at < stream.size(); at += step) {
    std::string_view in = std::string_view(stream).substr(at, step);
    while (!in.empty()) {
      Frame f;
      *last = frames.next(in, &f);
      if (*last == FrameAssembler::Step::Drop) return out;
      if (*last == FrameAssembler::Step::Frame) out.push_back(f);
    }
  }
  return out;
}

}  // namespace

// Whatever the reads, the same frames come out; only a screenshot's body is
// kept, and an unfinished frame holds what came of it and no more.
TEST(FrameAssembler, SameFramesWhateverTheReadsKeepingOnlyScreenshotBodies) {
  const std::string shot = std::string("\0\3app\x89PNG\r\n\x1a\n", 13);
  const std::string stream = frame(3, std::string(70000, 'x')) + frame(2, shot) + frame(1, "") +
                             frame(2, shot).substr(0, 10);
  for (std::size_t step : {stream.size(), std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
    SCOPED_TRACE(step);
    FrameAssembler frames;
    FrameAssembler::Step last;
    std::vector<Frame> got = feed(frames, stream, step, &last);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].type, 3);
    EXPECT_TRUE(got[0].body.empty());
    EXPECT_EQ(got[1].type, 2);
    EXPECT_EQ(got[1].body, shot);
    EXPECT_EQ(got[2].type, 1);
    EXPECT_EQ(last, FrameAssembler::Step::NeedMore);
    EXPECT_FALSE(frames.betweenFrames());
    EXPECT_EQ(frames.held(), 4u);
  }
}

// A header past the bound drops the connection before any of its body is
// taken, and the assembler takes nothing after it.
TEST(FrameAssembler, AHeaderPastTheBoundDropsAtOnce) {
  for (std::uint32_t length : {FrameAssembler::kMaxFrame + 1, 0xFFFFFFFFu}) {
    std::string header{0, 2};
    for (int shift = 24; shift >= 0; shift -= 8)
      header.push_back(static_cast<char>(length >> shift));
    FrameAssembler frames;
    std::string bytes = header + "\x89PNG";
    std::string_view in = bytes;
    Frame f;
    EXPECT_EQ(frames.next(in, &f), FrameAssembler::Step::Drop);
    EXPECT_EQ(in, "\x89PNG");
    EXPECT_EQ(frames.reason(),
              "a frame of " + std::to_string(length) + " bytes, more than 16777216");
    EXPECT_EQ(frames.next(in, &f), FrameAssembler::Step::Drop);
    EXPECT_EQ(in.size(), 4u);
  }
  // The bound itself is allowed.
  std::string header = frame(2, "").substr(0, 2) + std::string("\x01\0\0\0", 4);
  FrameAssembler frames;
  std::string_view in = header;
  Frame f;
  EXPECT_EQ(frames.next(in, &f), FrameAssembler::Step::NeedMore);
}
