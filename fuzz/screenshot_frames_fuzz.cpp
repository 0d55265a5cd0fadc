// The screenshot tool's frame assembly on any byte stream, cut into reads at
// places the input chooses: the frames that come out, the drop and what is
// held at the end are those a plain walk over the whole stream finds,
// whatever the cuts; no frame larger than the bound is read, no body of a
// frame other than a screenshot is held. Every screenshot frame then goes
// through the body check and, with its application id, into a file name that
// stays in the output folder.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/screenshot/FrameAssembler.h"

namespace {

using screenshot::Frame;
using screenshot::FrameAssembler;

constexpr std::size_t kHeader = 6;

struct Outcome {
  std::vector<Frame> frames;
  bool dropped = false;
  std::size_t held = 0;  // bytes held for an unfinished frame at the end
  bool operator==(const Outcome&) const = default;
};

void check(bool ok) {
  if (!ok) std::abort();
}

// What the stream holds, read in one plain walk.
Outcome expected(std::string_view s) {
  Outcome o;
  auto b = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i]));
  };
  while (!s.empty()) {
    if (s.size() < kHeader) {
      o.held = s.size();
      return o;
    }
    auto type = static_cast<std::uint16_t>((b(0) << 8) | b(1));
    std::uint32_t length = (b(2) << 24) | (b(3) << 16) | (b(4) << 8) | b(5);
    if (length > FrameAssembler::kMaxFrame) {
      o.dropped = true;
      return o;
    }
    s.remove_prefix(kHeader);
    bool kept = type == FrameAssembler::kScreenshot;
    if (s.size() < length) {
      o.held = kept ? s.size() : 0;
      return o;
    }
    o.frames.push_back(Frame{type, kept ? std::string(s.substr(0, length)) : std::string()});
    s.remove_prefix(length);
  }
  return o;
}

// Feeds the stream in reads of the given lengths (the last read takes the
// rest), checking each step against the bounds.
Outcome assemble(std::string_view s, const std::vector<std::size_t>& cuts) {
  FrameAssembler frames;
  Outcome o;
  std::size_t sinceFrame = 0;  // bytes taken since the last frame ended
  std::size_t at = 0;
  for (std::size_t i = 0; at < s.size() || i < cuts.size(); ++i) {
    std::size_t n = i < cuts.size() ? std::min(cuts[i], s.size() - at) : s.size() - at;
    std::string_view in = s.substr(at, n);
    at += n;
    for (;;) {
      const std::size_t before = in.size();
      Frame frame;
      FrameAssembler::Step step = frames.next(in, &frame);
      check(in.size() <= before);
      sinceFrame += before - in.size();
      if (step == FrameAssembler::Step::Drop) {
        // Told on the header, before any of the body is taken; and for good.
        check(sinceFrame == kHeader && !frames.reason().empty());
        std::string_view more = s.substr(at - in.size());
        const std::size_t left = more.size();
        check(frames.next(more, &frame) == FrameAssembler::Step::Drop && more.size() == left);
        o.dropped = true;
        return o;
      }
      if (step == FrameAssembler::Step::NeedMore) {
        check(in.empty());
        check(frames.held() <= sinceFrame && frames.held() <= kHeader + FrameAssembler::kMaxFrame);
        break;
      }
      check(frame.body.size() <= FrameAssembler::kMaxFrame);
      check(frame.type == FrameAssembler::kScreenshot || frame.body.empty());
      check(frames.betweenFrames() && frames.held() == 0);
      check(sinceFrame >= kHeader);
      sinceFrame = 0;
      o.frames.push_back(std::move(frame));
      if (in.empty()) break;
    }
  }
  o.held = frames.held();
  check(o.held == 0 || !frames.betweenFrames());
  return o;
}

// A screenshot body through the check the tool makes before it saves one,
// and its id into the file name the tool would write.
void screenshotBody(const std::string& body) {
  screenshot::Screenshot shot;
  std::string problem;
  if (!screenshot::parseScreenshot(body, &shot, &problem)) {
    check(!problem.empty());
    return;
  }
  check(shot.appId.size() <= 0xFFFF);
  std::string id{static_cast<char>(shot.appId.size() >> 8),
                 static_cast<char>(shot.appId.size() & 0xFF)};
  check(body == id + shot.appId + shot.png);
  check(shot.png.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) == 0);

  const std::string stem = screenshot::safeFileStem(shot.appId);
  check(!stem.empty() && stem.front() != '.' && stem.size() <= 101);
  for (char c : stem)
    check((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
          c == '-' || c == '_');
  const std::filesystem::path dir = "out";
  const std::filesystem::path file = dir / (stem + "-1.png");
  check(file.parent_path() == dir && file.filename() == stem + "-1.png");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte picks the reads' lengths (1 to 16, from a sequence it
  // seeds); the rest is the stream.
  const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::uint32_t state = data[0] * 2654435761u + 1;
  std::vector<std::size_t> cuts;
  for (std::size_t total = 0; total < stream.size();) {
    state = state * 1664525u + 1013904223u;
    std::size_t n = (state >> 24) % 16 + 1;
    cuts.push_back(n);
    total += n;
  }

  const Outcome want = expected(stream);
  const Outcome whole = assemble(stream, {});
  check(whole == want);
  const Outcome pieces = assemble(stream, cuts);
  check(pieces == want);
  // One byte a read: every cut there is.
  const Outcome bytes = assemble(stream, std::vector<std::size_t>(stream.size(), 1));
  check(bytes == want);

  for (const Frame& frame : want.frames)
    if (frame.type == FrameAssembler::kScreenshot) screenshotBody(frame.body);
  return 0;
}
