/*
 * Checks the volume and pan arithmetic on its own, then a real AudioDevice opened with three
 * voices. The fixture writes small WAVE files into a temporary folder, and the cases load them,
 * start them with play() and count the voices that are taken and given back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "platform/audio/AudioDevice.h"

using platform::AudioDevice;
using platform::VoiceLevels;
namespace fs = std::filesystem;

namespace {

TEST(VoiceLevels, GainAboveOneIsLimitedAndPanFadesTheOtherSide) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double volume, pan;
    VoiceLevels want;
  };
  // Volume is held to 0..1, with NaN as 0. Pan is held to -1..1, with NaN as the centre, and
  // lowers only the side it moves away from: 0.5 gives left 1 - 0.5 = 0.5 and right 1, while -0.25
  // gives right 0.75.
  const Case cases[] = {
      {1, 0, {1, 1, 1}},        {0.25, 0, {0.25, 1, 1}}, {2.5, 0, {1, 1, 1}}, {-1, 0, {0, 1, 1}},
      {nan, 0, {0, 1, 1}},      {1, -1, {1, 1, 0}},      {1, 1, {1, 0, 1}},   {1, 0.5, {1, 0.5, 1}},
      {1, -0.25, {1, 1, 0.75}}, {1, 7, {1, 0, 1}},       {1, nan, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    const VoiceLevels got = platform::voiceLevels(c.volume, c.pan);
    EXPECT_DOUBLE_EQ(got.volume, c.want.volume) << c.volume << "," << c.pan;
    EXPECT_DOUBLE_EQ(got.left, c.want.left) << c.volume << "," << c.pan;
    EXPECT_DOUBLE_EQ(got.right, c.want.right) << c.volume << "," << c.pan;
  }
}

// The real device code on the audio system's silent output driver.
class AudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    // The driver variable has to be set before this call, which opens the output. Three voices are
    // few enough for a test to use up.
    device_ = AudioDevice::open(3, error);
    ASSERT_TRUE(device_) << error;
    dir_ = fs::temp_directory_path() / ("tovi-audio-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // The device goes first, while the driver setting and the files it loaded are still there.
    device_.reset();
    ::unsetenv("SDL_AUDIODRIVER");
    fs::remove_all(dir_);
  }

  // Appends the low `bytes` bytes of v, lowest first, as WAVE needs: 22050 (0x5622) in 4 bytes
  // becomes 22 56 00 00.
  static void put(std::string& s, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  }
  // A 16-bit mono PCM WAVE file of a quiet square wave.
  std::string writeWav(const std::string& name, std::uint32_t rate, std::uint32_t frames) {
    std::string data;
    // 63536 is -2000 as a signed 16-bit sample (65536 - 2000); the sign flips after each 50
    // frames.
    for (std::uint32_t i = 0; i < frames; ++i) put(data, (i / 50) % 2 ? 2000u : 63536u, 2);
    std::string f = "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: 4 for "WAVE", 24 for the fmt chunk
    // and 8 for the data chunk's header make 36.
    put(f, static_cast<std::uint32_t>(36 + data.size()), 4);
    f += "WAVEfmt ";
    put(f, 16, 4), put(f, 1, 2), put(f, 1, 2), put(f, rate, 4), put(f, rate * 2, 4);
    put(f, 2, 2), put(f, 16, 2);
    f += "data";
    put(f, static_cast<std::uint32_t>(data.size()), 4);
    f += data;
    const std::string path = (dir_ / name).string();
    // The temporary stream closes at the end of this statement, so the file is complete when its
    // path is returned.
    std::ofstream(path, std::ios::binary) << f;
    return path;
  }

  std::unique_ptr<AudioDevice> device_;
  fs::path dir_;
};

TEST_F(AudioDeviceTest, LoadsFilesAndReportsTheirDecodedLength) {
  std::string error;
  // Resampled to the output's rate, the length stays the file's.
  auto ms = device_->load(writeWav("half.wav", 22050, 11025), error);
  ASSERT_TRUE(ms) << error;
  EXPECT_NEAR(*ms, 500, 1);

  EXPECT_FALSE(device_->load((dir_ / "missing.wav").string(), error));
  EXPECT_FALSE(error.empty());
  std::ofstream(dir_ / "junk.ogg") << "not a sound at all";
  error.clear();
  EXPECT_FALSE(device_->load((dir_ / "junk.ogg").string(), error));
  EXPECT_FALSE(error.empty());
}

TEST_F(AudioDeviceTest, EachPlaybackTakesAVoiceUntilStopped) {
  std::string error;
  const std::string path = writeWav("tone.wav", 44100, 44100);
  ASSERT_TRUE(device_->load(path, error)) << error;
  int a = -1, b = -1, c = -1, d = -1;
  EXPECT_EQ(device_->play(path, 0, 0, {}, a, error), AudioDevice::Start::Playing);
  EXPECT_EQ(device_->play(path, 250, 3, {0.5, 1, 0}, b, error), AudioDevice::Start::Playing);
  // The file lasts 1000 ms, so a start at 999 still has something to play and takes the third
  // voice.
  EXPECT_EQ(device_->play(path, 999, 0, {}, c, error), AudioDevice::Start::Playing);
  EXPECT_EQ(device_->voicesInUse(), 3);
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_EQ(device_->play(path, 0, 0, {}, d, error), AudioDevice::Start::NoVoice);

  device_->stop(b);
  device_->stop(b);  // a second stop of a free voice changes nothing
  EXPECT_EQ(device_->voicesInUse(), 2);
  EXPECT_EQ(device_->play(path, 0, 0, {}, d, error), AudioDevice::Start::Playing);
  EXPECT_EQ(d, b);  // the freed voice is used again

  device_->stopAll();
  EXPECT_EQ(device_->voicesInUse(), 0);
}

TEST_F(AudioDeviceTest, NothingLeftToHearIsSilentAndTakesNoVoice) {
  std::string error;
  const std::string path = writeWav("short.wav", 44100, 4410);  // 100 ms
  ASSERT_TRUE(device_->load(path, error)) << error;
  // Starts at 7 so that the check for -1 below proves play() wrote it.
  int voice = 7;
  EXPECT_EQ(device_->play(path, 100, 0, {}, voice, error), AudioDevice::Start::Silent);
  EXPECT_EQ(device_->play(path, 5000, 2, {}, voice, error), AudioDevice::Start::Silent);
  EXPECT_EQ(voice, -1);
  EXPECT_EQ(device_->play(path, std::nan(""), 0, {}, voice, error), AudioDevice::Start::Playing);
  // A file never loaded is not played.
  error.clear();
  EXPECT_EQ(device_->play((dir_ / "other.wav").string(), 0, 0, {}, voice, error),
            AudioDevice::Start::Silent);
  EXPECT_FALSE(error.empty());
  // The one voice belongs to the NaN start; the silent starts and the file never loaded took none.
  EXPECT_EQ(device_->voicesInUse(), 1);
}

}  // namespace
