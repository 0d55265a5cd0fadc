/*
 * Checks how sound files are found by name, how long they are taken to be, and when a channel
 * playing one ends. The fixture gives each test its own temporary folder and builds WAVE files
 * byte by byte, so a test can choose even a wrong size field. The tests go from the header alone,
 * to the lookup in a folder, to a channel played under a ticking runtime.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundAsset.h"
#include "engine/sound/SoundMixer.h"
#include "support/Headless.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SoundFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() /
           ("tovi-sound-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Little-endian, as RIFF stores numbers: 8000 is 0x1F40 and goes out as 40 1F 00 00.
  static void put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  }
  static void put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
  }
  // A PCM WAVE file; `declared` overrides the data chunk's size field, and
  // `extra` adds an odd-sized chunk before the data.
  static std::string wav(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits,
                         std::uint32_t frames, std::int64_t declared = -1, bool extra = false) {
    // Bytes per frame: 2 channels of 16 bits give 4.
    const std::uint16_t align = channels * bits / 8;
    std::string body = "WAVE";
    body += "fmt ";
    put32(body, 16);
    put16(body, 1);
    put16(body, channels);
    put32(body, rate);
    put32(body, rate * align);
    put16(body, align);
    put16(body, bits);
    if (extra) {
      body += "LIST";
      put32(body, 3);
      body += "abc";
      // RIFF chunks start on even offsets, so a 3-byte chunk takes a fourth byte that its size
      // does not count. A reader that forgets it would look for the data chunk one byte early.
      body.push_back('\0');  // padding byte
    }
    body += "data";
    put32(body, declared >= 0 ? static_cast<std::uint32_t>(declared) : frames * align);
    body.append(static_cast<std::size_t>(frames) * align, '\0');
    std::string out = "RIFF";
    // Counts what follows this field, the WAVE tag included.
    put32(out, static_cast<std::uint32_t>(body.size()));
    return out + body;
  }
  void write(const std::string& file, const std::string& bytes) {
    std::ofstream(dir_ / file, std::ios::binary) << bytes;
  }

  fs::path dir_;
};

}  // namespace

TEST_F(SoundFolder, WaveLengthsComeFromTheHeader) {
  struct Case {
    const char* file;
    std::string bytes;
    double ms;
  };
  // Length is frames over rate: 4000 / 8000 is 500 ms. The size field of cut.wav claims 1,000,000
  // bytes, but 800 frames are there, so 100 ms is expected; streamed.wav likewise gives 1600 /
  // 8000, or 200 ms.
  const Case cases[] = {
      {"mono.wav", wav(8000, 1, 16, 4000), 500},
      {"stereo.wav", wav(44100, 2, 16, 44100), 1000},
      {"padded.wav", wav(22050, 1, 8, 11025, -1, true), 500},
      {"cut.wav", wav(8000, 1, 16, 800, 1'000'000), 100},  // size past the end of the file
      {"streamed.wav", wav(8000, 1, 16, 1600, 0xFFFFFFFF), 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    write(c.file, c.bytes);
    auto ms = wavLengthMs((dir_ / c.file).string());
    ASSERT_TRUE(ms.has_value());
    EXPECT_DOUBLE_EQ(*ms, c.ms);
  }
  for (const char* bad : {"", "RIFF", "RIFF\x10\0\0\0WAVEdata\0\0\0\0", "not a wave file at all"}) {
    write("bad.wav", bad);
    EXPECT_FALSE(wavLengthMs((dir_ / "bad.wav").string()).has_value()) << bad;
  }
  EXPECT_FALSE(wavLengthMs((dir_ / "missing.wav").string()).has_value());
}

TEST_F(SoundFolder, AssetsAreFoundByNameWithPlaceholdersOtherwise) {
  write("beep.wav", wav(8000, 1, 16, 4000));
  write("theme.ogg", "OggS not really");
  write("theme.wav", wav(8000, 1, 16, 800));  // .ogg comes first
  write("broken.wav", "junk");
  write("voice.mp3", "ID3");
  fs::create_directories(dir_.parent_path() / "outside");

  struct Case {
    const char* name;
    const char* file;  // expected file name, empty for none
    double ms;
    bool known;
  };
  // theme and broken are found by name though no length can be read from them, so they get the
  // 1000 ms placeholder with known false, as names without a file do.
  for (Case c : {Case{"beep", "beep.wav", 500, true}, Case{"theme", "theme.ogg", 1000, false},
                 Case{"broken", "broken.wav", 1000, false}, Case{"voice", "voice.mp3", 1000, false},
                 Case{"nothing", "", 1000, false}, Case{"../beep", "", 1000, false},
                 Case{"", "", 1000, false}}) {
    SCOPED_TRACE(c.name);
    SoundAsset a = findSoundAsset(dir_.string(), c.name);
    EXPECT_EQ(a.path.empty() ? std::string() : fs::path(a.path).filename().string(),
              std::string(c.file));
    EXPECT_EQ(a.lengthMs, c.ms);
    EXPECT_EQ(a.lengthKnown, c.known);
  }
  EXPECT_TRUE(findSoundAsset("", "beep").path.empty());  // no folder: placeholders
}

TEST_F(SoundFolder, ChannelsOfAWaveFileEndWithItsLength) {
  write("beep.wav", wav(8000, 1, 16, 4000));
  auto o = support::quietOptions();
  Runtime rt(o);
  rt.sound().setSoundDirectory(dir_.string());
  Sound beep("beep");
  EXPECT_EQ(beep.length(), 500);
  auto ch = beep.play();
  ASSERT_TRUE(ch);
  // 500 ms is 30 ticks of about 16.7 ms: after 29 the channel has played some 483 ms and goes on,
  // and the 30th ends it.
  rt.ticks(29);
  EXPECT_TRUE(ch->isPlaying());
  rt.tick();
  EXPECT_FALSE(ch->isPlaying());
  EXPECT_EQ(ch->position(), 500);
}
