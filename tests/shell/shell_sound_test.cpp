/*
 * Drives the static SoundManager against a real engine runtime and reads the outcome back from the
 * mixer's channels and the console. The manager's state is class-wide, so the fixture resets it
 * around each test, and a test that needs a working manager calls initialize first. From there a
 * sound can reach a channel directly, by alias, through a GUI object or its class, through queued
 * requests or by channel number. Volumes go in as percentages and are read back as fractions.
 */
#include <gtest/gtest.h>

#include "engine/display/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundMixer.h"
#include "shell/sound/SoundManager.h"

namespace {

using shell::SoundManager;

// GoogleTest builds a new fixture, and so a new runtime, for each test; the manager's static state
// outlives both and has to be reset separately.
class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { SoundManager::reset(); }
  // Runs while rt still exists: the fixture's members are destroyed only after TearDown returns.
  void TearDown() override { SoundManager::reset(); }

  // The name comes back as the channel's assetName, which is how the tests tell which sound was
  // chosen.
  std::shared_ptr<engine::Sound> sound(const std::string& name) {
    return engine::make<engine::Sound>(name);
  }
  int playing() { return rt.sound().playingCount(); }

  engine::Runtime rt;
};

// Without initialize, mute must leave no trace either, so muted() stays false. The last check
// shows that none of these calls created an instance on the way.
TEST_F(SoundManagerTest, WithoutAnInstanceEverythingDoesNothing) {
  SoundManager::pause();
  SoundManager::resume();
  EXPECT_EQ(SoundManager::playSound(sound("click")), nullptr);
  EXPECT_EQ(SoundManager::playAmbient(sound("wind")), nullptr);
  SoundManager::mute();
  EXPECT_FALSE(SoundManager::muted());
  EXPECT_EQ(playing(), 0);
  EXPECT_FALSE(SoundManager::hasInstance());
}

TEST_F(SoundManagerTest, ResumeWithoutAnyAmbientStartsNothing) {
  SoundManager::initialize();
  SoundManager::resume();
  EXPECT_EQ(SoundManager::ambientChannel(), nullptr);
  EXPECT_EQ(playing(), 0);
}

// The volume tells which step set it: 0.4 from playAmbient, 0.5 after resume, 0 while muted and
// 0.75 after recover.
TEST_F(SoundManagerTest, PauseStopsTheAmbientAndResumeRestartsIt) {
  SoundManager::initialize();
  auto ch = SoundManager::playAmbient(sound("wind"));
  ASSERT_NE(ch, nullptr);
  EXPECT_DOUBLE_EQ(ch->soundTransform().volume, 0.4);
  EXPECT_EQ(ch->loops(), SoundManager::kAmbientLoops);

  SoundManager::pause();
  EXPECT_FALSE(ch->isPlaying());
  EXPECT_EQ(SoundManager::ambientChannel(), nullptr);

  SoundManager::resume();
  // Asked for anew, because pause ended the channel in ch and left the manager without one.
  auto again = SoundManager::ambientChannel();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->assetName(), "wind");
  EXPECT_DOUBLE_EQ(again->soundTransform().volume, 0.5);

  SoundManager::mute();
  EXPECT_DOUBLE_EQ(again->soundTransform().volume, 0);
  // A resume while muted must not bring the volume back; recover does that.
  SoundManager::resume();
  EXPECT_DOUBLE_EQ(again->soundTransform().volume, 0);
  SoundManager::recover();
  EXPECT_DOUBLE_EQ(again->soundTransform().volume, 0.75);
}

TEST_F(SoundManagerTest, PlaySoundTakesSoundsAliasesClassesAndLists) {
  SoundManager::initialize();
  SoundManager::registSoundAlias("pop", sound("popAsset"));
  // Two loops, start time 100 and volume 80, which the channel shows as 0.8.
  auto ch = SoundManager::playSound("pop", 2, 100, 80);
  ASSERT_NE(ch, nullptr);
  EXPECT_EQ(ch->assetName(), "popAsset");
  EXPECT_EQ(ch->loops(), 2);
  EXPECT_DOUBLE_EQ(ch->soundTransform().volume, 0.8);
  EXPECT_EQ(SoundManager::playSound("unknown"), nullptr);

  // A factory takes the place of a sound class: the manager has to call it to get the sound it
  // plays.
  shell::SoundFactory makeBell = [] { return engine::make<engine::Sound>("bell"); };
  // An argument list: [sound, loops, startTime, volume].
  ch = SoundManager::playSound(shell::SoundValue::List{makeBell, 1, 0, 30});
  ASSERT_NE(ch, nullptr);
  EXPECT_EQ(ch->assetName(), "bell");
  EXPECT_DOUBLE_EQ(ch->soundTransform().volume, 0.3);
  // A short argument list takes the call's own arguments.
  ch = SoundManager::playSound(shell::SoundValue::List{makeBell, 3}, 0, 0, 20);
  ASSERT_NE(ch, nullptr);
  // The loops come from the list, 3 and not the call's 0, while the volume the list leaves out
  // comes from the call.
  EXPECT_EQ(ch->loops(), 3);
  EXPECT_DOUBLE_EQ(ch->soundTransform().volume, 0.2);
  // Any other list is a random choice played with the defaults.
  ch = SoundManager::playSound(shell::SoundValue::List{sound("a"), sound("b")});
  ASSERT_NE(ch, nullptr);
  // The pick is random, so either name passes.
  EXPECT_TRUE(ch->assetName() == "a" || ch->assetName() == "b");
  EXPECT_DOUBLE_EQ(ch->soundTransform().volume, 0.5);
  // A sound given as such on the ambient channel takes the ambient volume.
  ch = SoundManager::playSound(sound("x"), 0, 0, 90, false, SoundManager::AMBIENT_CHANNEL);
  // 0.9 here would mean that the call's own volume had won.
  EXPECT_DOUBLE_EQ(ch->soundTransform().volume, 0.5);

  // While muted, playSound gives no channel at all, whereas a running ambient channel has its
  // volume set to 0.
  SoundManager::mute();
  EXPECT_EQ(SoundManager::playSound(sound("y")), nullptr);
}

// The two levels let a lookup miss the exact class and fall back to its base.
struct Button : engine::Sprite {};
struct BigButton : Button {};

TEST_F(SoundManagerTest, GuiSoundsByObjectThenClass) {
  SoundManager::initialize();
  SoundManager::mapGUIClass<Button>(sound("tap"));
  auto special = engine::make<BigButton>();
  auto plain = engine::make<BigButton>();
  auto other = engine::make<engine::Sprite>();
  EXPECT_EQ(SoundManager::playGuiSound(*plain)->assetName(), "tap");
  SoundManager::mapGUIClass<BigButton>(sound("bigTap"));
  SoundManager::mapGUI(special, sound("special"));
  EXPECT_EQ(SoundManager::playGuiSound(*special)->assetName(), "special");
  EXPECT_EQ(SoundManager::playGuiSound(*plain)->assetName(), "bigTap");
  EXPECT_EQ(SoundManager::playGuiSound(*engine::make<Button>())->assetName(), "tap");
  // Sprite is a base of Button, but a mapping does not reach upwards, so a plain Sprite has no
  // sound.
  EXPECT_EQ(SoundManager::playGuiSound(*other), nullptr);
}

TEST_F(SoundManagerTest, RequestsCoolDownAndStopAtTheFirstBadOne) {
  SoundManager::initialize();
  SoundManager::setSound("cow", "step", shell::SoundValue::List{sound("moo")});
  // Stands for the number of sounds started: in this test the mixer's list goes from 1 to 3 and
  // does not shrink.
  auto count = [&] { return static_cast<int>(rt.sound().channels().size()); };

  SoundManager::addRequest({"cow", 100, "step"});
  SoundManager::playSoundRequests(0);
  EXPECT_EQ(count(), 1);
  // Within the cooldown of "step" (0.2 s): nothing.
  SoundManager::addRequest({"cow", 100, "step"});
  SoundManager::playSoundRequests(0.1);
  EXPECT_EQ(count(), 1);
  SoundManager::addRequest({"cow", 100, "step"});
  // The argument is the time since the previous pass, so the two add up: 0.1 + 0.15 = 0.25 s, past
  // the cooldown.
  SoundManager::playSoundRequests(0.15);
  EXPECT_EQ(count(), 2);

  // Too far, missing lists and a list already handled end the pass.
  SoundManager::addRequest({"cow", 2000, "step"});
  // Near enough to play by itself, but the far request queued before it ends the pass.
  SoundManager::addRequest({"cow", 0, "step"});
  SoundManager::playSoundRequests(1);
  EXPECT_EQ(count(), 2);
  SoundManager::addRequest({"pig", 0, "step"});
  SoundManager::addRequest({"cow", 0, "step"});
  SoundManager::playSoundRequests(1);
  EXPECT_EQ(count(), 2);
  EXPECT_NE(rt.console().text().find("sound missing : pig step"), std::string::npos);
  SoundManager::addRequest({"cow", 0, "step"});
  // Names the list that the request before it has just played, so the pair adds one channel, not
  // two.
  SoundManager::addRequest({"cow", 0, "step"});
  SoundManager::playSoundRequests(1);
  EXPECT_EQ(count(), 3);
  EXPECT_DOUBLE_EQ(SoundManager::cooldown("mumble"), 5);
  EXPECT_DOUBLE_EQ(SoundManager::cooldown("other"), 0);
}

TEST_F(SoundManagerTest, ChannelTable) {
  SoundManager::initialize();
  SoundManager::loadAssets({"music1", "music2"});
  // Numbers lead to asset names, which are looked up among the loaded assets; "missing" was not
  // loaded, so number 2 gives null.
  SoundManager::setChannelMap({{1, "music1"}, {2, "missing"}});
  EXPECT_EQ(SoundManager::getSound(1)->assetName(), "music1");
  EXPECT_EQ(SoundManager::getSound(2), nullptr);
  // Binds a sound itself, so number 2 now works without a loaded asset.
  SoundManager::mapChannel(2, engine::make<engine::Sound>("direct"));
  EXPECT_EQ(SoundManager::playChannel(2)->assetName(), "direct");
  SoundManager::clear();
  EXPECT_EQ(SoundManager::getSound(1), nullptr);
}

}  // namespace
