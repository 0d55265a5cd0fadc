// The kitchen levels' shared machinery, played through level 1: the clock
// table, the bar window, the impatience ladder, pause, cues and the
// level-up panel's next button.

#include <gtest/gtest.h>

#include "games/pannik/levels/machinery/LevelMachinery.h"
#include "pannik_level1_fixture.h"

namespace pannik_level1_test {
namespace {

using pannik::machinery::LevelMachinery;

// The rating from the seconds left is in levels_ratings_test.cpp.
TEST(PannikMachinery, ClockTextFromSecondsLeft) {
  const struct {
    int seconds;
    const char* clock;
  } clocks[] = {{360, "06:00"}, {250, "04:10"}, {180, "03:00"},
                {150, "02:30"}, {9, "00:09"},   {0, "00:00"}};
  for (auto& c : clocks) EXPECT_EQ(LevelMachinery::formatClock(c.seconds), c.clock) << c.seconds;
}

TEST_F(PannikLevel1, StartsAtSixMinutesAndCountsTwentyFiveTicksASecond) {
  EXPECT_EQ(m().levelTime, 360);
  play("expect **.@Step1_Pannik.txtTime.text == \"06:00\"\n");
  rt_.ticks(24);
  EXPECT_EQ(m().levelTime, 360);
  rt_.tick();
  EXPECT_EQ(m().levelTime, 359);
  play("expect **.@Step1_Pannik.txtTime.text == \"05:59\"\n");
}

TEST_F(PannikLevel1, BarWindowIsNotLengthenedAndWrongDropsStopAtFrameOne) {
  m().updateScoreBar();
  int steps = 0;
  for (; m().barFilling; ++steps) {
    if (steps == 10) m().updateScoreBar();  // a second success inside the window
    m().barWindowStep();
  }
  EXPECT_EQ(steps, 40);
  EXPECT_EQ(m().gameScore, 200);
  // happyCount starts at 0: the first frame comes at once, then one per 8 ticks.
  EXPECT_EQ(bar(), 1 + 5);

  m().loseBar(3);
  EXPECT_EQ(bar(), 3);
  m().loseBar(3);
  EXPECT_EQ(bar(), 1);
}

TEST_F(PannikLevel1, ImpatienceLadderStepsOnTheTickAfterSeventyIdleTicks) {
  ASSERT_TRUE(ready());
  m().waitingTime = 0;
  m().faceTo("normal");
  rt_.ticks(70);
  EXPECT_EQ(faceLabel(), "normal");
  rt_.tick();
  EXPECT_EQ(faceLabel(), "watch");
  const char* next[] = {"tense", "sobbing", "crying", "sobbing", "crying"};
  for (const char* label : next) {
    rt_.ticks(69);
    EXPECT_NE(faceLabel(), label);
    rt_.tick();
    EXPECT_EQ(faceLabel(), label);
    // The crying and sobbing loops sound only while their face shows.
    EXPECT_EQ(playing("SOUND_CRY"), std::string(label) == "crying") << label;
    EXPECT_EQ(playing("SOUND_SOB"), std::string(label) == "sobbing") << label;
  }
}

TEST_F(PannikLevel1, PauseStopsTheClockAndRequestsWhileClipsPlayOn) {
  ASSERT_TRUE(ready());
  // Send the trolley off, then pause during the trip.
  const std::string target = level()->screenToGo == "Tools" ? "btnVeg" : "btnTools";
  tap(target);
  rt_.ticks(3);
  const int babyFrame = clip("baby")->currentFrame();
  const int time = m().levelTime, temp = m().tempTime, waiting = m().waitingTime;
  tap("btnPause");
  EXPECT_TRUE(Pannik::Paused);
  EXPECT_EQ(clip("btnPause")->currentFrame(), 2);
  rt_.ticks(10);
  EXPECT_EQ(clip("baby")->currentFrame(), babyFrame + 10) << "the trolley clip stood still";
  rt_.ticks(190);
  EXPECT_EQ(m().levelTime, time);
  EXPECT_EQ(m().tempTime, temp);
  EXPECT_EQ(m().waitingTime, waiting);

  play("tap **.@PauseScreen_Pannik.btnPlay\n");
  EXPECT_FALSE(Pannik::Paused);
  rt_.tick();
  EXPECT_EQ(clip("btnPause")->currentFrame(), 1);
  EXPECT_EQ(m().tempTime, (temp + 1) % 25);
}

TEST_F(PannikLevel1, PauseHoldsTheFirstRequestDelay) {
  rt_.ticks(5);
  tap("btnPause");
  ASSERT_TRUE(Pannik::Paused);
  rt_.ticks(100);
  EXPECT_TRUE(m().nextAction.empty());
  play("tap **.@PauseScreen_Pannik.btnPlay\n");
  rt_.ticks(4);
  EXPECT_TRUE(m().nextAction.empty());
  rt_.tick();
  EXPECT_FALSE(m().nextAction.empty());
}

TEST_F(PannikLevel1, PauseTapWhileCarryingDoesNotPause) {
  ASSERT_TRUE(ready());
  tap(decoyHere());
  ASSERT_TRUE(m().dragObject);
  tap("btnPause");
  EXPECT_FALSE(Pannik::Paused);
  // The tap went on to the drop handling: a wrong drop.
  EXPECT_TRUE(m().t1->isPlaying());
}

TEST_F(PannikLevel1, CuesAreSilentOnceTheLevelHasEnded) {
  level()->playEffects("laugh");
  EXPECT_TRUE(playing("SOUND_LAUGH"));
  level()->playEffects("stopLaugh");
  EXPECT_FALSE(playing("SOUND_LAUGH"));
  level()->playEffects("noSuchCue");

  m().endGame = true;
  level()->playEffects("laugh");
  EXPECT_FALSE(playing("SOUND_LAUGH"));
  m().endGame = false;
  m().levelTime = 0;
  level()->playEffects("clap");
  EXPECT_FALSE(playing("SOUND_CLAP"));
}

}  // namespace
}  // namespace pannik_level1_test
