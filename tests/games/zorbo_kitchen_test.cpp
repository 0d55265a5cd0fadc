// Zorbo's kitchen played by taps and pointer moves from its own start: the
// meal's successes, the oven's countdown (paused, and left for the menu), the
// last climb of the bar, the level-up panel and its buttons, and the time-out.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/anim/Timer.h"
#include "games/zorbo/Container_Zorbo.h"
#include "games/zorbo/levels/Kitchen_Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"
#include "zorbo_fixture.h"

using zorbo::Kitchen_Zorbo;
using zorbo::Zorbo;
using SC = zorbo::SoundController_Zorbo;

namespace {

class ZorboKitchen : public ZorboGame {
 protected:
  // The kitchen started with the carried score, bar and clock.
  Kitchen_Zorbo* kitchen(int score = 1400, int bar = 27, int time = 0) {
    Zorbo::currentLevel = 10;
    Zorbo::commonGameScore = score;
    Zorbo::commonBar = bar;
    Zorbo::commonTime = time;
    root->startGame();
    return dynamic_cast<Kitchen_Zorbo*>(root->container->step.get());
  }
  std::string label(Kitchen_Zorbo* room, const char* path) {
    auto* clip = room->m.clip(path);
    return clip ? clip->currentLabel() : "(none)";
  }
  std::string text(Kitchen_Zorbo* room, const char* path) {
    auto* field = room->m.text(path);
    return field ? field->text() : "(none)";
  }
  // The id of the channel that the sound last started (0: none).
  static std::uint64_t channelOf(int id) {
    const auto& sound = Zorbo::soundController->sounds[static_cast<std::size_t>(id)];
    return sound && sound->_channel ? sound->_channel->id() : 0;
  }
};

TEST_F(ZorboKitchen, TheMealScores25TimesThenTheBarClimbsToThePanel) {
  auto* room = kitchen();
  ASSERT_TRUE(room);
  play("expect **.@Kitchen_Zorbo.txtTime.text == \"60:00\"\ntick 24");
  EXPECT_EQ(room->m.levelTime, 3600);
  rt().ticks(1);
  EXPECT_EQ(room->m.levelTime, 3599) << "25 ticks a second";
  EXPECT_EQ(room->m.clip("gameBar")->currentFrame(), 27);
  play(zorbo_play::kKitchenToTheOven);
  EXPECT_EQ(room->m.gameScore, 1400 + 500);
  play(zorbo_play::kKitchenToTheTowel);
  EXPECT_EQ(room->m.gameScore, 1400 + 1000);
  play(zorbo_play::kitchenRubs(14));
  EXPECT_EQ(room->carriedName(), "Dtowel2") << "14 moves leave the mouth dirty";
  play(zorbo_play::kitchenRubs(1));
  EXPECT_FALSE(room->m.dragObject);
  play(zorbo_play::kKitchenToTheDonut);
  EXPECT_EQ(room->m.gameScore, 3900);
  EXPECT_EQ(room->m.clip("gameBar")->currentFrame(), 77);
  // The farewell, watched: the bar jumps to 100 and the panel opens the tick
  // after the level-up is called.
  int ticks = 0;
  while (!room->finalActivity && ticks++ < 800) rt().ticks(1);
  ASSERT_TRUE(room->finalActivity);
  EXPECT_EQ(room->m.clip("gameBar")->currentFrame(), 100);
  EXPECT_FALSE(Zorbo::levelup);
  rt().ticks(1);
  EXPECT_TRUE(Zorbo::levelup);
  EXPECT_TRUE(room->m.find("levelUp")->visible());
  const int left = room->m.levelTime;
  EXPECT_GT(left * 20, 3900);
  EXPECT_EQ(text(room, "levelUp.scoreBox.levelScore"), "3900");
  EXPECT_EQ(text(room, "levelUp.scoreBox.bonusScore"), "3800") << "the bonus stays below the score";
  EXPECT_EQ(Zorbo::star, 3);
  // The clock stands while the panel shows.
  rt().ticks(60);
  EXPECT_EQ(room->m.levelTime, left);
  play(zorbo_play::kKitchenToThePanel);
  const int stars = Zorbo::starCount;
  play(R"(
tap **.@Kitchen_Zorbo.levelUp.btnNext
tick 1
expect exists **.@Tutorial_Zorbo
expect **.@Tutorial_Zorbo.frame == 4
expect state.Zorbo.currentLevel == 7
expect state.Zorbo.currentStep7Level == 2
expect state.Zorbo.commonGameScore == 0
expect state.Zorbo.commonBar == 1
expect state.Zorbo.commonTime == 0
)");
  EXPECT_EQ(Zorbo::totalScore3, 3900 + 3800);
  EXPECT_EQ(Zorbo::starCount, stars);
}

// The countdown: "20" at the ON tap, "19" on the 10th tick after it, a step
// every 160 ms down to "00"; the 21st event (the 202nd tick) hides the text
// and points at the OFF switch, each event with its two cues.
TEST_F(ZorboKitchen, TheOvenCountsDownTwentyStepsOf160Milliseconds) {
  auto* room = kitchen();
  ASSERT_TRUE(room);
  const std::string script = zorbo_play::kKitchenToTheOven;
  play(script.substr(0, script.rfind("tap ")));
  play("tap **.@Kitchen_Zorbo.hitOvenON");
  EXPECT_TRUE(room->m.find("bakingTimerTxt")->visible());
  EXPECT_EQ(text(room, "bakingTimerTxt"), "20");
  EXPECT_EQ(label(room, "hand1"), "");
  std::set<std::uint64_t> keys, bakes, offs;
  std::string shown = "20";
  int steps = 0, hiddenAt = 0;
  for (int t = 1; t <= 230; ++t) {
    rt().ticks(1);
    if (const auto key = channelOf(SC::SOUND_OVEN_KEY)) keys.insert(key);
    if (const auto bake = channelOf(SC::SOUND_OVEN_BAKE)) bakes.insert(bake);
    if (const auto off = channelOf(SC::SOUND_OVEN_OFF)) offs.insert(off);
    if (t == 9) {
      EXPECT_EQ(text(room, "bakingTimerTxt"), "20");
    }
    if (t == 10) {
      EXPECT_EQ(text(room, "bakingTimerTxt"), "19");
    }
    if (text(room, "bakingTimerTxt") != shown) {
      shown = text(room, "bakingTimerTxt");
      ++steps;
    }
    if (!hiddenAt && !room->m.find("bakingTimerTxt")->visible()) hiddenAt = t;
  }
  EXPECT_EQ(steps, 20);
  EXPECT_EQ(shown, "00");
  EXPECT_EQ(hiddenAt, 202);
  EXPECT_EQ(label(room, "hand1"), "ovenOFF_KT");
  EXPECT_EQ(keys.size(), 21u);
  // The 21st event's baking sound is stopped by the same event, so only 20
  // of them are still there a tick later.
  EXPECT_EQ(bakes.size(), 20u);
  EXPECT_EQ(channelOf(SC::SOUND_OVEN_BAKE), 0u) << "the last event stops the baking";
  EXPECT_EQ(offs.size(), 1u);
  EXPECT_FALSE(room->bakingTimer) << "the timer is released";
  // A tap on the switch during the countdown did nothing; the OFF tap scores.
  const int score = room->m.gameScore;
  play("tap **.@Kitchen_Zorbo.hitOvenON");
  EXPECT_EQ(room->m.gameScore, score + 100);
}

TEST_F(ZorboKitchen, TheCountdownEndsBehindThePauseScreenAndIgnoresTapsOnTheSwitch) {
  auto* room = kitchen();
  ASSERT_TRUE(room);
  play(zorbo_play::kKitchenToTheOven);
  const int score = room->m.gameScore;
  rt().ticks(30);
  play("tap **.@Kitchen_Zorbo.hitOvenON");
  EXPECT_EQ(room->m.gameScore, score) << "the hand points nowhere while it counts";
  const int left = room->m.levelTime;
  play("tap **.@Kitchen_Zorbo.btnPause\nexpect exists **.@PauseScreen_Zorbo");
  rt().ticks(200);
  EXPECT_EQ(label(room, "hand1"), "ovenOFF_KT");
  EXPECT_FALSE(room->m.find("bakingTimerTxt")->visible());
  EXPECT_EQ(room->m.levelTime, left) << "the clock stands while paused";
  play("tap **.@PauseScreen_Zorbo.btnPlay\ntick 1\ntap **.@Kitchen_Zorbo.hitOvenON");
  EXPECT_EQ(room->m.gameScore, score + 100);
}

// Left for the menu during the countdown, the kitchen takes its timer with
// it: no oven event, no oven sound on the screens that follow.
TEST_F(ZorboKitchen, HomeFromThePauseScreenStopsTheCountdownWithTheRoom) {
  auto* room = kitchen();
  ASSERT_TRUE(room);
  play(zorbo_play::kKitchenToTheOven);
  rt().ticks(40);
  std::weak_ptr<engine::Timer> timer = room->bakingTimer;
  std::weak_ptr<zorbo::Step_Zorbo> level = root->container->step;
  ASSERT_FALSE(timer.expired());
  play(R"(
tap **.@Kitchen_Zorbo.btnPause
tap **.@PauseScreen_Zorbo.btnHome
expect exists **.@Welcome_Zorbo
)");
  EXPECT_TRUE(level.expired());
  EXPECT_TRUE(timer.expired());
  const auto key = channelOf(SC::SOUND_OVEN_KEY), off = channelOf(SC::SOUND_OVEN_OFF);
  for (int t = 0; t < 210; ++t) {
    rt().ticks(1);
    ASSERT_EQ(channelOf(SC::SOUND_OVEN_KEY), key) << t;
    ASSERT_EQ(channelOf(SC::SOUND_OVEN_OFF), off) << t;
  }
  play(R"(
expect sound.Zorbo.SOUND_OVEN_BAKE.playing == false
expect sound.Zorbo.SOUND_OVEN_OFF.playing == false
expect exists **.@Welcome_Zorbo
)");
}

// The panel's figures by the seconds left: 20 a second, below the score,
// and the stars.
TEST_F(ZorboKitchen, TheBonusAndTheStarsBySecondsLeft) {
  const struct {
    int seconds, score, bonus, star;
  } rows[] = {{10, 900, 200, 1},  {31, 3900, 620, 3}, {30, 3900, 600, 2},
              {16, 3900, 320, 2}, {15, 3900, 300, 1}, {200, 3900, 3800, 3}};
  for (const auto& row : rows) {
    auto* room = kitchen(row.score);
    ASSERT_TRUE(room);
    room->m.levelTime = row.seconds;
    room->m.clip("gameBar")->gotoAndStop(100);
    room->finalActivity = true;
    rt().ticks(1);
    ASSERT_TRUE(Zorbo::levelup) << row.seconds;
    EXPECT_EQ(room->m.bonusScore, row.bonus) << row.seconds;
    EXPECT_EQ(text(room, "levelUp.scoreBox.bonusScore"), std::to_string(row.bonus));
    EXPECT_EQ(Zorbo::star, row.star) << row.seconds;
  }
}

TEST_F(ZorboKitchen, ThePanelsButtonsWaitForTheStarsThenReplayTheMorning) {
  auto* room = kitchen();
  ASSERT_TRUE(room);
  room->m.clip("gameBar")->gotoAndStop(100);
  room->finalActivity = true;
  rt().ticks(1);
  Zorbo::totalScore2 = 1234;
  const int stars = Zorbo::starCount;
  play("until **.@Kitchen_Zorbo.levelUp.label == \"end\" within 30");
  ASSERT_FALSE(Zorbo::clickLevelup);
  play("tap **.@Kitchen_Zorbo.levelUp.btnReplay\nexpect exists **.@Kitchen_Zorbo");
  play(R"(
until state.Zorbo.clickLevelup == true within 40
tap **.@Kitchen_Zorbo.levelUp.btnReplay
tick 1
expect exists **.@BedRoom_Zorbo
expect state.Zorbo.currentLevel == 9
expect state.Zorbo.currentBedroomLevel == 3
expect state.Zorbo.commonGameScore == 0
expect state.Zorbo.commonBar == 1
expect state.Zorbo.commonTime == 0
expect sound.Zorbo.MUSIC_BATHROOM.playing == true
expect **.@BedRoom_Zorbo.txtTime.text == "06:00"
expect **.@BedRoom_Zorbo.scoreText.text == "0"
expect **.@BedRoom_Zorbo.gameBar.frame == 1
)");
  EXPECT_EQ(Zorbo::starCount, stars);
  EXPECT_EQ(Zorbo::totalScore2, 1234);
}

TEST_F(ZorboKitchen, ACarriedClockOfNSecondsRunsOutAfterNTimes25TicksAndLoses) {
  Zorbo::totalScore3 = 0;
  auto* room = kitchen(1400, 27, 4);
  ASSERT_TRUE(room);
  play("expect **.@Kitchen_Zorbo.txtTime.text == \"00:04\"");
  rt().ticks(4 * 25 - 1);
  ASSERT_TRUE(root->container);
  EXPECT_EQ(Zorbo::totalScore3, 0);
  rt().ticks(1);
  play("expect exists **.@YouLose_Zorbo\nexpect not exists **.@Kitchen_Zorbo");
  EXPECT_EQ(Zorbo::totalScore3, 1400) << "the chapter's total, without bonus";
}

// The climb counts no goal as reached: a clock running out during it loses.
TEST_F(ZorboKitchen, TheClockRunningOutDuringTheCountdownLosesAndStopsTheOven) {
  auto* room = kitchen(1400, 27, 0);
  ASSERT_TRUE(room);
  play(zorbo_play::kKitchenToTheOven);
  std::weak_ptr<engine::Timer> timer = room->bakingTimer;
  room->m.levelTime = 1;
  room->m.tempTime = 0;
  rt().ticks(25);
  play("expect exists **.@YouLose_Zorbo");
  EXPECT_TRUE(timer.expired());
  EXPECT_EQ(Zorbo::totalScore3, 1400 + 500);
  const auto key = channelOf(SC::SOUND_OVEN_KEY);
  rt().ticks(210);
  EXPECT_EQ(channelOf(SC::SOUND_OVEN_KEY), key);
}

// A waiting request steps its character every 25 ticks once the bubble is
// open: the heroine up her ladder, the alien once to "tense", never both.
TEST_F(ZorboKitchen, TheLaddersShareOneCounterAndStepEvery25Ticks) {
  auto* room = kitchen();
  ASSERT_TRUE(room);
  const std::string oven = zorbo_play::kKitchenToTheOven;
  play(oven.substr(0, oven.find("tap **.@Kitchen_Zorbo.pizza")));
  // The bubble opened a tick before it rests at "end".
  rt().ticks(23);
  EXPECT_EQ(label(room, "tovi2"), "normal");
  const char* steps[] = {"watch", "tense", "sobbing", "tense"};
  for (const char* step : steps) {
    rt().ticks(1);
    EXPECT_EQ(label(room, "tovi2"), step);
    rt().ticks(24);
    EXPECT_EQ(label(room, "tovi2"), step) << "one step per 25 ticks";
  }
  play("expect sound.Zorbo.SOUND_TENSE.playing == true");
  EXPECT_EQ(label(room, "alien"), "normal");
  // The pick and drop clear the ladder; the alien's own request comes later.
  const std::string donut = zorbo_play::kKitchenToTheDonut;
  play(oven.substr(oven.find("tap **.@Kitchen_Zorbo.pizza")) + zorbo_play::kKitchenToTheTowel +
       zorbo_play::kitchenRubs(15) + donut.substr(0, donut.find("tap **.@Kitchen_Zorbo.glass1")));
  EXPECT_TRUE(room->alienHintCalled);
  rt().ticks(23);
  EXPECT_EQ(label(room, "alien"), "normal");
  rt().ticks(1);
  EXPECT_EQ(label(room, "alien"), "tense");
  play("expect sound.Zorbo.SOUND_ALIEN_TENSE.playing == true");
  rt().ticks(100);
  EXPECT_EQ(label(room, "alien"), "tense") << "one step only";
  EXPECT_EQ(label(room, "tovi2"), "normal") << "the heroine does not wait for this one";
}

// The glasses: one for each in turn, full ones only.
TEST_F(ZorboKitchen, EachGlassGoesWhereItsTurnAsksAndOnlyFull) {
  auto* room = kitchen();
  ASSERT_TRUE(room);
  const std::string donut = zorbo_play::kKitchenToTheDonut;
  play(std::string(zorbo_play::kKitchenToTheOven) + zorbo_play::kKitchenToTheTowel +
       zorbo_play::kitchenRubs(15) + donut.substr(0, donut.find("tap **.@Kitchen_Zorbo.glass1")));
  const int score = room->m.gameScore;
  play("tap **.@Kitchen_Zorbo.glass1\ntap **.@Kitchen_Zorbo.hitTovi2");
  EXPECT_EQ(room->m.gameScore, score) << "the alien's turn";
  EXPECT_EQ(room->carriedName(), "Dserve.juiceGlass");
  play("tap **.@Kitchen_Zorbo.hitMouth\nuntil **.@Kitchen_Zorbo.hint.label == \"end\" within 30");
  EXPECT_EQ(room->m.gameScore, score + 100);
  play("until **.@Kitchen_Zorbo.glass1.frame == 1 within 40\ntap **.@Kitchen_Zorbo.glass1");
  EXPECT_FALSE(room->m.dragObject) << "that glass is empty";
  play("tap **.@Kitchen_Zorbo.glass2\ntap **.@Kitchen_Zorbo.hitMouth");
  EXPECT_EQ(room->m.gameScore, score + 100) << "Tovi's turn";
  play("tap **.@Kitchen_Zorbo.hitTovi2");
  EXPECT_EQ(room->m.gameScore, score + 200);
}

// The towel counts moves over the mouth only, five to a wipe.
TEST_F(ZorboKitchen, TheRubCountsMovesOverTheMouthOnly) {
  auto* room = kitchen();
  ASSERT_TRUE(room);
  play(std::string(zorbo_play::kKitchenToTheOven) + zorbo_play::kKitchenToTheTowel);
  auto* dirt = room->m.clip("alien.alien.dirt");
  ASSERT_TRUE(dirt);
  for (int i = 0; i < 10; ++i) play("move 700 440");
  EXPECT_EQ(room->waterTimer, 0);
  play(zorbo_play::kitchenRubs(4));
  EXPECT_EQ(dirt->currentFrame(), 1);
  play(zorbo_play::kitchenRubs(1));
  EXPECT_EQ(dirt->currentFrame(), 2);
  // A tap while the towel is carried does nothing.
  play("tap **.@Kitchen_Zorbo.hitMouth");
  EXPECT_EQ(room->carriedName(), "Dtowel2");
}

// The counting clips, each on its label of the alien or the heroine.
TEST_F(ZorboKitchen, TheCountingClipsEndAfterTheirPasses) {
  auto* room = kitchen();
  ASSERT_TRUE(room);
  auto* alien = room->m.clip("alien");
  // The donut play: its "hoo" in the first pass only, Tovi laughing once
  // from its end, the callback after the sixth.
  room->laughCnt = 0;
  alien->gotoAndStop("donutAnim");
  std::set<std::uint64_t> hoos;
  int laughs = 0, ticks = 0;
  std::string was = label(room, "tovi2");
  while (label(room, "alien") == "donutAnim" && ticks++ < 400) {
    rt().ticks(1);
    if (const auto hoo = channelOf(SC::SOUND_ALIEN_OHH)) hoos.insert(hoo);
    const std::string now = label(room, "tovi2");
    if (now == "laughAtAlien" && was != now) ++laughs;
    was = now;
  }
  EXPECT_EQ(label(room, "alien"), "normalWithDonut");
  EXPECT_EQ(hoos.size(), 1u);
  EXPECT_EQ(laughs, 1);
  EXPECT_EQ(ticks, 26 + 5 * 25);
  EXPECT_EQ(room->laughCnt, 0);
  // The chocolate in bites: frame 2 on entry, 3 in the first pass, 4 in the
  // second, then the callback.
  alien->gotoAndStop("chocolateAnim");
  std::set<int> bites;
  for (ticks = 0; label(room, "alien") == "chocolateAnim" && ticks < 100; ++ticks) {
    if (auto* bite = room->m.clip("alien.instance8.chocolate")) bites.insert(bite->currentFrame());
    rt().ticks(1);
  }
  EXPECT_EQ(bites, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(label(room, "alien"), "normal");
  // A laugh that starts with the count at 3 ends after one pass.
  room->genCnt = 3;
  room->m.to("tovi2", "laughAtAlien");
  rt().ticks(7);
  EXPECT_EQ(label(room, "tovi2"), "laughAtAlien");
  rt().ticks(1);
  EXPECT_EQ(label(room, "tovi2"), "normal");
  EXPECT_EQ(room->genCnt, 0);
}

}  // namespace
