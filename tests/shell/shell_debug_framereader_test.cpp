#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "shell/debug/FrameReader.h"
#include "shell_debug_frames.h"

using debugtest::frame;
using debugtest::utf;
using shell::FrameReader;

namespace {

// Bytes that arrive in pieces; refuses (and records) a read past what arrived.
struct ChunkSource : shell::ByteSource {
  std::string data;
  std::size_t pos = 0;
  bool overread = false;
  std::size_t bytesAvailable() const override { return data.size() - pos; }
  void read(std::uint8_t* out, std::size_t n) override {
    if (n > bytesAvailable()) {
      overread = true;
      return;
    }
    std::memcpy(out, data.data() + pos, n);
    pos += n;
  }
};

struct Recorder {
  std::vector<std::string> bodies;
  std::vector<std::pair<int, std::uint32_t>> skipped;
  FrameReader reader{[this](std::uint16_t, const std::vector<std::uint8_t>& b) {
                       bodies.emplace_back(b.begin(), b.end());
                     },
                     [this](std::uint16_t t, std::uint32_t n) { skipped.emplace_back(t, n); }};

  // Feeds `stream` in pieces of the given sizes (the last size repeats).
  void feed(const std::string& stream, const std::vector<std::size_t>& sizes, ChunkSource& src) {
    std::size_t at = 0, i = 0;
    while (at < stream.size()) {
      std::size_t n = std::min(sizes[std::min(i++, sizes.size() - 1)], stream.size() - at);
      src.data += stream.substr(at, n);
      at += n;
      reader.read(src);
    }
  }
};

}  // namespace

// One stream of mixed frames, cut in different ways, always gives the same
// command bodies in order and drops every other type.
TEST(FrameReader, FramesSplitAndMergedGiveTheSameMessages) {
  const std::string stream = frame(1, utf("photo")) + frame(1, utf("other")) +
                             frame(2, utf("id") + "\x89PNG") + frame(3, std::string(5000, 'x')) +
                             frame(1, "") + frame(1, utf("photo"));
  const std::vector<std::string> expected = {utf("photo"), utf("other"), "", utf("photo")};
  const std::vector<std::vector<std::size_t>> cuts = {{stream.size()}, {1},          {3},
                                                      {2, 4, 1},       {7, 5000, 1}, {13}};
  for (const auto& cut : cuts) {
    Recorder r;
    ChunkSource src;
    r.feed(stream, cut, src);
    SCOPED_TRACE("first piece " + std::to_string(cut[0]));
    EXPECT_EQ(r.bodies, expected);
    ASSERT_EQ(r.skipped.size(), 2u);
    EXPECT_EQ(r.skipped[0], (std::pair<int, std::uint32_t>{2, 8}));
    EXPECT_EQ(r.skipped[1], (std::pair<int, std::uint32_t>{3, 5000}));
    EXPECT_FALSE(src.overread);
    EXPECT_EQ(src.bytesAvailable(), 0u);
    EXPECT_EQ(r.reader.pending(), FrameReader::OPCODE);
  }
}

TEST(FrameReader, CommandArrivesOnlyWithItsLastByteAndNothingBeyondIsTaken) {
  Recorder r;
  ChunkSource src;
  const std::string f = frame(1, utf("photo"));
  src.data = f.substr(0, f.size() - 1);
  r.reader.read(src);
  EXPECT_TRUE(r.bodies.empty());
  EXPECT_EQ(r.reader.pending(), FrameReader::BODY);
  EXPECT_EQ(r.reader.length(), 1u);

  // The last byte plus the first byte of the next frame's type.
  src.data += f.back();
  src.data += '\0';
  r.reader.read(src);
  ASSERT_EQ(r.bodies.size(), 1u);
  EXPECT_EQ(r.reader.pending(), FrameReader::OPCODE);
  EXPECT_EQ(src.bytesAvailable(), 1u);  // waits for the second byte of the type
}

TEST(FrameReader, CommandsOverTheBoundAreSkippedAndTheNextFrameIsRead) {
  Recorder r;
  ChunkSource src;
  const std::string atBound(FrameReader::kMaxCommandBody, 'a');
  const std::string overBound(FrameReader::kMaxCommandBody + 1, 'b');
  r.feed(frame(1, overBound) + frame(1, atBound) + frame(1, utf("photo")), {1000}, src);
  ASSERT_EQ(r.bodies.size(), 2u);
  EXPECT_EQ(r.bodies[0], atBound);
  EXPECT_EQ(r.bodies[1], utf("photo"));
  ASSERT_EQ(r.skipped.size(), 1u);
  EXPECT_EQ(r.skipped[0].second, FrameReader::kMaxCommandBody + 1);
  EXPECT_FALSE(src.overread);
}

TEST(FrameReader, AHugeLengthIsDrainedAsItArrives) {
  Recorder r;
  ChunkSource src;
  src.data = std::string("\x00\x07\xFF\xFF\xFF\xFF", 6) + std::string(100000, 'z');
  r.reader.read(src);
  EXPECT_EQ(r.reader.pending(), FrameReader::BODY);
  EXPECT_EQ(r.reader.length(), 0xFFFFFFFFu - 100000u);
  EXPECT_EQ(src.bytesAvailable(), 0u);
  EXPECT_TRUE(r.bodies.empty());
  ASSERT_EQ(r.skipped.size(), 1u);
  EXPECT_EQ(r.skipped[0], (std::pair<int, std::uint32_t>{7, 0xFFFFFFFFu}));
}
