// CustomSound: one channel per sound, factor applied unclamped, loops that
// keep sounding when played again, and channels silenced by the global stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundMixer.h"
#include "games/common/sound/CustomSound.h"
#include "support/Headless.h"

namespace {

// Tests a single sound without any controller, using a tag type of its own to instantiate the
// template. The tests follow two members: _channel, which exists from a successful start until
// stopSound, and _transform, which appears with the first play and outlives the channel. Whether a
// second playSound restarts depends on the loop flag and on whether the running loop has advanced.
struct TestTag {
  static constexpr const char* kGame = "Test";
};
using TestSound = common::CustomSound<TestTag>;

int playingCount(engine::Runtime& rt) {
  auto all = rt.sound().channels();
  return static_cast<int>(std::count_if(all.begin(), all.end(), [](auto& c) { return c.playing; }));
}

// Returns a sound with factor and loop flag set that has never played, so it has neither channel
// nor transform yet.
std::shared_ptr<TestSound> makeSound(double factor, bool loop) {
  auto s = std::make_shared<TestSound>("TestAsset");
  s->setCustomVolume(factor);
  s->setLoop(loop);
  return s;
}

TEST(CustomSound, NewSoundIgnoresStopAndVolume) {
  engine::Runtime rt(support::quietOptions());
  auto s = makeSound(1, false);
  s->stopSound();
  s->setVolume(50);
  s->setVolumeOnPersonalTransform(50);
  EXPECT_FALSE(s->_channel);
  EXPECT_FALSE(s->_transform);
  EXPECT_TRUE(rt.sound().channels().empty());
}

TEST(CustomSound, FactorScalesStartAndLiveVolumeWithoutClamping) {
  engine::Runtime rt(support::quietOptions());
  auto half = makeSound(0.5, false);
  half->playSound({0.6, 0});
  ASSERT_TRUE(half->_channel);
  EXPECT_DOUBLE_EQ(half->_channel->soundTransform().volume, 0.3);
  half->setVolume(80);
  EXPECT_DOUBLE_EQ(half->_channel->soundTransform().volume, 0.4);

  auto loud = makeSound(1.5, true);
  loud->playSound({0.6, 0});
  loud->setVolume(80);
  EXPECT_DOUBLE_EQ(loud->_channel->soundTransform().volume, 1.2);
  // Leaves the factor out: 80 gives 0.8 here, where setVolume(80) gave 0.8 x 1.5 = 1.2.
  loud->setVolumeOnPersonalTransform(80);
  EXPECT_DOUBLE_EQ(loud->_channel->soundTransform().volume, 0.8);
}

TEST(CustomSound, OneShotPlayedAgainRestartsOnOneChannel) {
  engine::Runtime rt(support::quietOptions());
  auto s = makeSound(1, false);
  s->playSound({1, 0});
  rt.ticks(5);
  auto first = s->_channel;
  // Without progress here, the check for position 0 after the restart would prove nothing.
  ASSERT_GT(first->position(), 0);
  s->playSound({1, 0});
  EXPECT_NE(s->_channel, first);
  EXPECT_FALSE(first->isPlaying());
  EXPECT_EQ(s->_channel->position(), 0);
  EXPECT_EQ(s->_channel->loops(), 0);
  EXPECT_EQ(playingCount(rt), 1);
}

TEST(CustomSound, LoopPlayedWhileSoundingIsNotRestarted) {
  engine::Runtime rt(support::quietOptions());
  auto s = makeSound(1, true);
  s->playSound({0.5, 0});
  EXPECT_EQ(s->_channel->loops(), TestSound::kLoopRepeats);
  rt.ticks(5);
  auto first = s->_channel;
  const double pos = first->position();
  ASSERT_GT(pos, 0);
  s->playSound({0.9, 0});
  EXPECT_EQ(s->_channel, first);
  EXPECT_TRUE(first->isPlaying());
  EXPECT_DOUBLE_EQ(first->position(), pos);
  // The new volume waits in the stored transform until the next setVolume.
  EXPECT_DOUBLE_EQ(first->soundTransform().volume, 0.5);
  EXPECT_DOUBLE_EQ(s->_transform->volume, 0.9);
  EXPECT_EQ(playingCount(rt), 1);
}

TEST(CustomSound, LoopPlayedTwiceBeforeItAdvancesKeepsOneChannel) {
  engine::Runtime rt(support::quietOptions());
  auto s = makeSound(1, true);
  s->playSound({1, 0});
  auto first = s->_channel;
  // No tick has run, so the loop has not advanced and is started anew, unlike a loop already under
  // way. The first channel must be stopped, or two copies would sound together.
  s->playSound({1, 0});
  EXPECT_NE(s->_channel, first);
  EXPECT_FALSE(first->isPlaying());
  EXPECT_EQ(playingCount(rt), 1);
}

TEST(CustomSound, AfterStopVolumeIsNotRememberedAndNextPlayUsesItsArgument) {
  engine::Runtime rt(support::quietOptions());
  auto s = makeSound(2, false);
  s->playSound({0.6, 0});
  auto first = s->_channel;
  s->stopSound();
  EXPECT_FALSE(s->_channel);
  EXPECT_FALSE(first->isPlaying());
  // There is no channel, so the 50 is dropped and the transform keeps 0.6 x 2 = 1.2 from the last
  // play. The next play works from its own argument: 0.25 x 2 = 0.5.
  s->setVolume(50);
  EXPECT_DOUBLE_EQ(s->_transform->volume, 1.2);
  s->playSound({0.25, 0});
  EXPECT_DOUBLE_EQ(s->_channel->soundTransform().volume, 0.5);
}

TEST(CustomSound, LoopSilencedByGlobalStopStaysSilentUntilStopped) {
  engine::Runtime rt(support::quietOptions());
  auto s = makeSound(1, true);
  s->playSound({1, 0});
  rt.ticks(3);
  rt.sound().stopAll();
  ASSERT_TRUE(s->_channel);
  ASSERT_FALSE(s->_channel->isPlaying());
  // stopAll silences the channel but the sound still holds it, so the loop counts as started and
  // is not played again. stopSound drops the channel, and only then does playSound start a new
  // one.
  s->playSound({1, 0});
  EXPECT_FALSE(s->_channel->isPlaying());
  s->setVolume(40);  // applies to the silent channel, to no audible effect
  EXPECT_DOUBLE_EQ(s->_channel->soundTransform().volume, 0.4);
  s->stopSound();
  s->playSound({1, 0});
  EXPECT_TRUE(s->_channel->isPlaying());
}

TEST(CustomSound, StartWithoutFreeChannelLeavesNoneAndTriesAgainLater) {
  engine::Runtime rt(support::quietOptions());
  // With a limit of 0 no channel can be had. The play still stores its volume, 0.8 x 0.5 = 0.4,
  // and leaves nothing behind that blocks the next try.
  rt.sound().setChannelLimit(0);
  auto s = makeSound(0.5, false);
  s->playSound({0.8, 0});
  EXPECT_FALSE(s->_channel);
  EXPECT_DOUBLE_EQ(s->_transform->volume, 0.4);
  rt.sound().setChannelLimit(4);
  s->playSound({0.8, 0});
  ASSERT_TRUE(s->_channel);
  EXPECT_DOUBLE_EQ(s->_channel->soundTransform().volume, 0.4);
}

}  // namespace
