/*
 * Plays sounds on a quiet runtime and checks what their channels report as time passes. Time moves
 * only through rt.tick and rt.ticks, at a sixtieth of a second each, so the expected positions can
 * be worked out exactly. Each test creates its Runtime before the first Sound::play, which is
 * given no runtime and yet lands in that runtime's mixer. The channel that play returns tells its
 * own position and state, while rt.sound() shows the same channels from the mixer's side.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundChannel.h"
#include "engine/sound/SoundMixer.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// One tick in milliseconds, about 16.67; 30 ticks make 500 ms and 60 ticks one whole placeholder
// sound.
constexpr double kTickMs = 1000.0 / 60.0;

}  // namespace

// Without a sound folder every sound is a 1000 ms silent placeholder.
TEST(SoundChannel, PositionMovesWithTheClockAndWrapsPerRepetition) {
  Runtime rt(support::quietOptions());
  Sound sound("bgm");
  EXPECT_EQ(sound.length(), 1000);
  // The second argument counts the passes after the first: 2 gives three passes, 3000 ms in all,
  // so the channel ends at tick 180.
  auto ch = sound.play(0, 2);
  ASSERT_TRUE(ch);
  int completes = 0;
  ch->addEventListener(Event::SOUND_COMPLETE, [&](Event&) { ++completes; });
  EXPECT_EQ(ch->position(), 0);
  EXPECT_TRUE(ch->isPlaying());

  // Ticks here count from the start of the sound, not from the step before.
  struct Step {
    int tick;
    double position;
    bool playing;
  };
  int at = 0;
  // At tick 60 the position has wrapped to 0, and tick 150 (2500 ms) is 500 ms into the third
  // pass. The last pass does not wrap: the position rests at 1000 from tick 180 on.
  for (Step s : {Step{1, kTickMs, true}, Step{30, 500, true}, Step{59, 59 * kTickMs, true},
                 Step{60, 0, true}, Step{90, 500, true}, Step{150, 500, true},
                 Step{179, 1000 - kTickMs, true}, Step{180, 1000, false}, Step{240, 1000, false}}) {
    SCOPED_TRACE(s.tick);
    // Runs only the difference, for example 90 - 60 = 30 ticks.
    rt.ticks(s.tick - at);
    at = s.tick;
    EXPECT_NEAR(ch->position(), s.position, 1e-9);
    EXPECT_EQ(ch->isPlaying(), s.playing);
  }
  // One event for the whole run: neither the two wraps nor the 60 ticks after the end add another.
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(rt.sound().playingCount(), 0);
}

TEST(SoundChannel, StartOffsetRepeatsFromTheOffset) {
  Runtime rt(support::quietOptions());
  // Each pass covers 1000 - 250 = 750 ms, which is 45 ticks, and the 1 adds a second pass, so the
  // end comes after 90 ticks.
  auto ch = Sound("click").play(250, 1);
  ASSERT_TRUE(ch);
  EXPECT_EQ(ch->position(), 250);
  rt.ticks(44);  // 733.3 ms in: 983.3
  EXPECT_NEAR(ch->position(), 250 + 44 * kTickMs, 1e-9);
  rt.tick();  // 750 ms: the second repetition starts at the offset again
  EXPECT_EQ(ch->position(), 250);
  rt.ticks(44);
  EXPECT_TRUE(ch->isPlaying());
  rt.tick();  // 1500 ms: both repetitions done
  EXPECT_FALSE(ch->isPlaying());
  // A finished channel rests at the sound's length, not at its start offset.
  EXPECT_EQ(ch->position(), 1000);

  // An offset past the end plays nothing: it ends at the next advance.
  auto late = Sound("click").play(5000);
  ASSERT_TRUE(late);
  rt.tick();
  EXPECT_FALSE(late->isPlaying());
}

TEST(SoundChannel, PlayedInsideATickStartsAtZeroThatTick) {
  Runtime rt(support::quietOptions());
  std::shared_ptr<SoundChannel> ch;
  auto level = make<Sprite>();
  level->addEventListener(Event::ENTER_FRAME, [&](Event&) {
    // The channel starts while tick 5 is under way. A position of 0 after that tick shows that the
    // tick which starts a sound adds no time to it.
    if (rt.tickCount() == 5) ch = Sound("cue").play();
  });
  rt.ticks(5);
  ASSERT_TRUE(ch);
  EXPECT_EQ(ch->position(), 0);
  rt.tick();
  EXPECT_NEAR(ch->position(), kTickMs, 1e-9);
}

TEST(SoundChannel, StopAndGlobalStopFreezeThePosition) {
  Runtime rt(support::quietOptions());
  // 9999 repetitions keep both channels far from their end during the 54 ticks of this test, so a
  // completion could only come from a stop.
  auto a = Sound("a").play(0, 9999);
  auto b = Sound("b").play(0, 9999);
  int completes = 0;
  for (auto& ch : {a, b}) ch->addEventListener(Event::SOUND_COMPLETE, [&](Event&) { ++completes; });
  rt.ticks(12);
  a->stop();
  a->stop();  // twice is harmless
  EXPECT_FALSE(a->isPlaying());
  EXPECT_EQ(rt.sound().playingCount(), 1);
  rt.ticks(12);
  // a was stopped after 12 ticks (200 ms) and stayed there, while b ran on for all 24 (400 ms).
  EXPECT_DOUBLE_EQ(a->position(), 200);
  EXPECT_DOUBLE_EQ(b->position(), 400);

  rt.sound().stopAll();
  EXPECT_FALSE(b->isPlaying());
  EXPECT_EQ(rt.sound().playingCount(), 0);
  rt.ticks(30);
  EXPECT_DOUBLE_EQ(b->position(), 400);
  EXPECT_EQ(completes, 0);  // stops are not ends

  // A stopped channel cannot be restarted; a new play gives a new channel.
  auto again = Sound("b").play();
  ASSERT_TRUE(again);
  EXPECT_NE(again, b);
  EXPECT_EQ(again->position(), 0);
}

TEST(SoundChannel, ChannelLimitGivesNullUntilASlotIsFree) {
  Runtime rt(support::quietOptions());
  Sound sound("loop");
  std::vector<std::shared_ptr<SoundChannel>> chans;
  // Takes every slot; the 100 repetitions keep them taken, and no tick runs in this test.
  for (int i = 0; i < SoundMixer::kDefaultChannelLimit; ++i) {
    auto ch = sound.play(0, 100);
    ASSERT_TRUE(ch) << i;
    chans.push_back(ch);
  }
  EXPECT_EQ(sound.play(), nullptr);
  // The slot is free at once, without a tick in between.
  chans[3]->stop();
  EXPECT_TRUE(sound.play());
  // The channel from the line before was dropped immediately, yet it still fills the slot.
  EXPECT_EQ(sound.play(), nullptr);

  // Channels nobody keeps still hold their slot while they play.
  chans.clear();
  EXPECT_EQ(sound.play(), nullptr);
  rt.sound().stopAll();
  EXPECT_TRUE(sound.play());
}

TEST(SoundChannel, TransformIsACopyAndLoudVolumesAreKept) {
  Runtime rt(support::quietOptions());
  // 1.7 is above full volume and must come back unclamped.
  auto ch = Sound("music").play(0, 0, SoundTransform{1.7, -0.5});
  ASSERT_TRUE(ch);
  EXPECT_EQ(ch->soundTransform().volume, 1.7);
  EXPECT_EQ(ch->soundTransform().pan, -0.5);

  SoundTransform t = ch->soundTransform();
  t.volume = 0.2;
  EXPECT_EQ(ch->soundTransform().volume, 1.7);  // not yet assigned
  ch->setSoundTransform(t);
  EXPECT_EQ(ch->soundTransform().volume, 0.2);
  ch->setSoundTransform({17, 0});
  EXPECT_EQ(ch->soundTransform().volume, 17);

  auto infos = rt.sound().channels();
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].asset, "music");
  EXPECT_EQ(infos[0].volume, 17);
  EXPECT_TRUE(infos[0].playing);
  // Six ticks are 100 ms. The list is fetched again after each change rather than read from the
  // earlier copy.
  rt.ticks(6);
  infos = rt.sound().channels();
  EXPECT_DOUBLE_EQ(infos[0].position, 100);
  ch->stop();
  infos = rt.sound().channels();
  ASSERT_EQ(infos.size(), 1u);  // still exists, reads as stopped
  EXPECT_FALSE(infos[0].playing);
  // This was the last handle. A stopped channel stays listed only while somebody holds it, unlike
  // a playing one, which the mixer keeps.
  ch.reset();
  EXPECT_TRUE(rt.sound().channels().empty());
}

// A device-backed mixer sees every start, stop and volume change.
TEST(SoundChannel, OutputHooksFollowTheChannels) {
  // Writes each hook call as a line of text, so one comparison checks both the calls and their
  // order.
  struct Recording : SoundMixer {
    std::vector<std::string>* log;
    explicit Recording(std::vector<std::string>* l) : log(l) {}
    bool startVoice(const SoundChannel& c, const SoundAsset& a) override {
      log->push_back("start " + c.assetName() + " " + std::to_string(a.lengthMs));
      // Returning false refuses the voice, and play then gives null.
      return c.assetName() != "refused";
    }
    void stopVoice(const SoundChannel& c) override { log->push_back("stop " + c.assetName()); }
    void setVoiceTransform(const SoundChannel& c, const SoundTransform& t) override {
      log->push_back("volume " + c.assetName() + " " + std::to_string(t.volume));
    }
  };
  Runtime rt(support::quietOptions());
  std::vector<std::string> log;
  // Installed before the first play, so that every start goes through it.
  rt.setSoundMixer(std::make_unique<Recording>(&log));
  auto a = Sound("a").play();
  auto b = Sound("b").play();
  EXPECT_EQ(Sound("refused").play(), nullptr);
  a->setSoundTransform({0.5, 0});
  a->stop();
  a->setSoundTransform({0.25, 0});  // stopped: nothing reaches the output
  rt.sound().stopAll();
  // The refused sound has a start but no stop, and std::to_string writes six decimals.
  EXPECT_EQ(log, (std::vector<std::string>{"start a 1000.000000", "start b 1000.000000",
                                           "start refused 1000.000000", "volume a 0.500000",
                                           "stop a", "stop b"}));

  // Replacing the mixer leaves its channels stopped.
  auto c = Sound("c").play();
  rt.setSoundMixer(nullptr);
  EXPECT_FALSE(c->isPlaying());
  // The handle outlives the mixer it was started on, so stopping it must still work.
  c->stop();
}

TEST(SoundChannel, CompleteHandlerErrorsAreReported) {
  Runtime rt(support::quietOptions());
  auto ch = Sound("pop").play();
  // The throwing listener is added first, so the second one running shows that the error did not
  // end the dispatch.
  ch->addEventListener(Event::SOUND_COMPLETE,
                       [](Event&) { throw std::runtime_error("complete failed"); });
  std::shared_ptr<SoundChannel> next;
  ch->addEventListener(Event::SOUND_COMPLETE, [&](Event&) { next = Sound("pop").play(); });
  // The 1000 ms sound ends in tick 60, where the listener starts the next one at 0; tick 61 moves
  // that one on by a single tick.
  rt.ticks(61);
  EXPECT_NE(rt.console().text().find("complete failed"), std::string::npos);
  ASSERT_TRUE(next);  // the other listener ran and could start a channel
  EXPECT_TRUE(next->isPlaying());
  EXPECT_NEAR(next->position(), kTickMs, 1e-9);
}
