// Level 1 of Pannik, the supermarket: requests, drops, fly-backs, the
// level-up figures and the two ways of losing.

#include <gtest/gtest.h>

#include <set>

#include "pannik_level1_fixture.h"

namespace pannik_level1_test {
namespace {

// Brings the level to the end hold of a finished list with `score` points.
void finishList(pannik::Step1_Pannik& level, int score) {
  // With all the lists empty, `decideOrder` finds nothing left to ask for and starts the end hold.
  // The score has to be set before that call, since the level goes on from there by itself.
  level.itemArray.clear();
  level.vegArray.clear();
  level.fruitArray.clear();
  level.spiceArray.clear();
  level.dairyArray.clear();
  level.toolArray.clear();
  level.currentOrder = "veg";
  level.m.gameScore = score;
  level.decideOrder();
}

// Plays the whole list through the real taps. Each round waits for the trolley, reads the request
// from `nextAction` and drops the matching object; at 100 points an item, 20 items make the 2000
// points that other tests hand to `finishList`.
TEST_F(PannikLevel1, EveryRunAsksForAllTwentyItemsOnce) {
  std::set<std::string> asked;
  while (asked.size() < 20) {
    ASSERT_TRUE(atRequestedSection()) << "after " << asked.size() << " items";
    // `insert` reports false for a name already in the set, so a repeated request ends the test
    // instead of looping without end.
    ASSERT_TRUE(asked.insert(m().nextAction).second) << m().nextAction << " asked twice";
    tap(requestedObject());
    tap("hitTrolly");
    ASSERT_EQ(m().gameScore, static_cast<int>(asked.size()) * 100) << m().nextAction;
  }
  EXPECT_EQ(faceLabel(), "endLaugh");
  EXPECT_EQ(bar(), 100);
  EXPECT_FALSE(level()->canPick);
}

// Skips the shopping and checks the sums of the level-up: 2000 points and a bonus of 500 for 100
// seconds left make a total of 2500.
TEST_F(PannikLevel1, LevelUpWithAHundredSecondsLeft) {
  ASSERT_TRUE(ready());
  finishList(*level(), 2000);
  EXPECT_EQ(bar(), 100);
  EXPECT_EQ(faceLabel(), "endLaugh");
  // The hold lasts 60 ticks. The clock is set only after 59 of them, with `tempTime` at 0, so that
  // the last tick cannot take a second off the 100 before the bonus is counted.
  rt_.ticks(59);
  EXPECT_FALSE(m().levelPop);
  m().levelTime = 100;
  m().tempTime = 0;
  rt_.tick();
  ASSERT_TRUE(m().levelPop);
  EXPECT_TRUE(m().endGame);
  EXPECT_EQ(level()->m.bonusScore, 500);
  EXPECT_EQ(Pannik::totalScore1, 2500);
  EXPECT_EQ(Pannik::star, 1);
  EXPECT_EQ(Pannik::starCount, 1);
  EXPECT_TRUE(Pannik::isLevelUp);
  play(
      "expect **.@Step1_Pannik.levelUp.scoreBox.levelScore.text == \"2000\"\n"
      "expect **.@Step1_Pannik.levelUp.scoreBox.happyScore.text == \"500\"\n"
      "expect **.@Step1_Pannik.levelUp.scoreBox.mySmiley.frame == 1\n");

  // The next button counts only once the panel rests on frame 15.
  tap("btnNext");
  // The early tap must have changed nothing; the same tap after frame 15 moves on to level 2.
  EXPECT_EQ(Pannik::currentLevel, 1);
  play("until **.@Step1_Pannik.levelUp.frame == 15 within 20\n");
  tap("btnNext");
  EXPECT_FALSE(playing("SOUND_CLICK"));
  EXPECT_EQ(Pannik::currentLevel, 2);
  EXPECT_FALSE(Pannik::isLevelUp);
  play("expect exists **.@Tutorial_Pannik\nexpect not exists **.@Container_Pannik\n");
}

// The level clock loses one for every 25 ticks, so 9000 ticks run down 360. One tick earlier it
// still stands at 1 and the level is alive.
TEST_F(PannikLevel1, ClockRunningOutAfterNineThousandTicksShowsTheLoseScreen) {
  m().gameScore = 700;
  Pannik::totalScore2 = 50;  // the lose screen shows the sum of the totals
  // The shared pointer keeps the text field alive after the level is gone, so its last text can
  // still be read.
  auto clock =
      std::dynamic_pointer_cast<engine::TextField>(m().find("txtTime")->shared_from_this());
  rt_.ticks(8999);
  ASSERT_NE(level(), nullptr);
  EXPECT_EQ(m().levelTime, 1);
  rt_.tick();
  EXPECT_EQ(level(), nullptr);
  EXPECT_EQ(clock->text(), "00:00");
  EXPECT_EQ(Pannik::totalScore1, 700);
  play(
      "expect exists **.@YouLose_Pannik\n"
      "expect **.@YouLose_Pannik.finalScore.text == \"750\"\n"
      "expect sound.Pannik.MUSIC_GAMEOVER.playing == true\n");
}

// The clock keeps running during the hold. From `levelTime` 1 and `tempTime` 0 it runs out on tick
// 25, well before the hold's 60, so the loss wins and neither bonus nor star is given.
TEST_F(PannikLevel1, ClockRunningOutDuringTheFinalHoldLosesTheLevel) {
  ASSERT_TRUE(ready());
  finishList(*level(), 2000);
  m().levelTime = 1;
  m().tempTime = 0;
  rt_.ticks(24);
  ASSERT_NE(level(), nullptr);
  rt_.ticks(40);  // the hold would end at 60 ticks
  EXPECT_EQ(level(), nullptr);
  EXPECT_EQ(Pannik::totalScore1, 2000);
  EXPECT_FALSE(Pannik::isLevelUp);
  EXPECT_EQ(Pannik::starCount, 0);
  play("expect exists **.@YouLose_Pannik\n");
}

// With `tempTime` at 24 the next tick is the 25th and ends the last second while an object is in
// hand. The copy is held here because the level is gone when its place is checked.
TEST_F(PannikLevel1, TimeOutWhileCarryingParksTheCopy) {
  ASSERT_TRUE(ready());
  tap(decoyHere());
  auto copy = m().dragObject;
  ASSERT_TRUE(copy);
  m().levelTime = 1;
  m().tempTime = 24;
  rt_.tick();
  EXPECT_EQ(level(), nullptr);
  EXPECT_EQ(copy->x(), -300);
  play("expect exists **.@YouLose_Pannik\n");
}

// The object is the right one, yet the drop counts as wrong because `canAct()` is still false. It
// costs three frames of the bar, which stops at frame 1: from 100 to 97, but from 2 to 1.
TEST_F(PannikLevel1, RequestedItemDroppedBeforeTheBubbleOpensFliesBackAndCostsThree) {
  ASSERT_TRUE(atRequestedSection());
  tap(requestedObject());
  tap("hitTrolly");
  ASSERT_EQ(m().gameScore, 100);
  // The next item of the section is asked for; the bubble is still closed.
  ASSERT_FALSE(m().canAct());
  ASSERT_FALSE(m().nextAction.empty());
  const std::string object = requestedObject();
  tap(object);
  ASSERT_TRUE(m().dragObject);
  const int before = bar();
  tap("hitTrolly");
  EXPECT_EQ(bar(), std::max(1, before - 3));
  EXPECT_EQ(m().gameScore, 100);
  EXPECT_TRUE(m().t1->isPlaying());
  EXPECT_FALSE(m().find("baby.innerBaby.trolly.R" + m().nextAction.substr(3))->visible());
  // The flight home takes 24 ticks, so 30 are enough for it to land, release the copy and show the
  // shelf object again.
  rt_.ticks(30);
  EXPECT_EQ(m().dragObject, nullptr);
  EXPECT_TRUE(m().find("rack.rack1." + object)->visible());
}

// Follows a wrong drop through its flight of 24 ticks, 0.4 s at 60 ticks a second, checked in
// steps of 12, 11 and 1.
TEST_F(PannikLevel1, DecoyFliesHomeOverPointFourSecondsIgnoringTaps) {
  ASSERT_TRUE(ready());
  const std::string decoy = decoyHere();
  tap(decoy);
  auto copy = m().dragObject;
  ASSERT_TRUE(copy);
  EXPECT_FALSE(m().find("rack.rack1." + decoy)->visible());
  const int before = bar();
  tap("hitTrolly");
  EXPECT_EQ(bar(), std::max(1, before - 3));
  EXPECT_EQ(faceLabel(), "tense");
  double homeX = 0, homeY = 0;
  ASSERT_TRUE(pannik::Step1_Pannik::flyBackPoint(decoy, homeX, homeY));

  rt_.ticks(12);
  EXPECT_TRUE(m().t1->isPlaying());
  EXPECT_NE(copy->x(), homeX);
  // Taps during the flight change nothing: no pick, no second fly-back.
  const std::string other = decoy == "tomato1" ? "tomato2" : "carrot2";
  // At the vegetables the tap goes to the second tomato, which still stands on the shelf;
  // elsewhere it goes to the decoy itself, hidden while its copy flies. A second fly-back would
  // take three more off the bar.
  tap(decoy == "tomato1" ? "tomato2" : decoy);
  tap("btnVeg");
  EXPECT_EQ(m().dragObject, copy);
  EXPECT_EQ(bar(), std::max(1, before - 3));
  (void)other;

  rt_.ticks(11);
  EXPECT_TRUE(m().t1->isPlaying()) << "the flight ended before 0.4 s";
  rt_.tick();
  EXPECT_FALSE(m().t1->isPlaying());
  EXPECT_EQ(m().dragObject, nullptr);
  // A copy that is done with is parked at x -300, as after a time-out.
  EXPECT_EQ(copy->x(), -300);
  EXPECT_TRUE(m().find("rack.rack1." + decoy)->visible());
  EXPECT_EQ(clip("hand1")->currentFrame(), 1);
}

TEST_F(PannikLevel1, SectionTapsThatDoNotFitAreIgnored) {
  // Before the bubble has opened: nothing.
  rt_.ticks(40);
  tap("btnTools");
  EXPECT_NE(level()->screenToGo, "Tools");
  ASSERT_TRUE(ready());
  // The section where the trolley stands: nothing.
  const std::string here = level()->screenToGo;
  // `screenToGo` holds the section's bare name, so "Veg" gives the button "btnVeg" and, further
  // down, the label "screen_Veg".
  tap("btn" + here);
  EXPECT_TRUE(level()->canPick);
  EXPECT_EQ(clip("baby")->currentLabel(), "AtFront");
  // Another section: the trolley turns away and objects cannot be picked.
  const std::string there = here == "Tools" ? "Veg" : "Tools";
  tap("btn" + there);
  EXPECT_EQ(level()->screenToGo, there);
  EXPECT_FALSE(level()->canPick);
  EXPECT_EQ(clip("baby")->currentLabel(), "fr_back");
  // The trolley is turned away, so even an object of its section must not be picked up.
  tap(decoyHere());
  EXPECT_EQ(m().dragObject, nullptr);
  // It arrives there after rolling past the sections between.
  ASSERT_TRUE(ready());
  EXPECT_EQ(level()->currentPos, "screen_" + there);
  EXPECT_EQ(clip("rack")->currentLabel(), "screen_" + there);
}

// The tip clip is hidden by moving it to x -500, so its place tells whether a tip shows. The names
// used here are vegetables, hence the check that the trolley starts at that section.
TEST_F(PannikLevel1, HoverTipsShowOnlyWhileTheTrolleyFacesFront) {
  ASSERT_TRUE(ready());
  ASSERT_EQ(level()->currentPos, "screen_Veg");
  play("move **.@Step1_Pannik.**.carrot2\n");
  EXPECT_EQ(clip("tool")->currentLabel(), "carrot");
  EXPECT_DOUBLE_EQ(clip("tool")->x(), 74.85);
  EXPECT_DOUBLE_EQ(clip("tool")->y(), 76.35);
  play("move **.@Step1_Pannik.baby\n");
  EXPECT_EQ(clip("tool")->x(), -500);
  // Carrying: no tips.
  tap("potato1");
  // The pointer is over another vegetable, but with the potato in hand the tip has to stay away.
  play("move **.@Step1_Pannik.**.pumpkin1\n");
  EXPECT_EQ(clip("tool")->x(), -500);
}

}  // namespace
}  // namespace pannik_level1_test
