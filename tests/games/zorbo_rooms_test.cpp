// Zorbo's care rooms played by taps and pointer moves from their own start:
// the bath (its successes, its two rubs, its hand-over and its time-out).

#include <gtest/gtest.h>

#include <string>

#include "games/zorbo/Container_Zorbo.h"
#include "games/zorbo/levels/BathRoom_Zorbo.h"
#include "zorbo_fixture.h"

using zorbo::Zorbo;

namespace {

class ZorboRoom : public ZorboGame {
 protected:
  // The room of `level` started with the carried score, bar and clock.
  template <class Room>
  Room* start(int level, int score = 0, int bar = 1, int time = 0) {
    Zorbo::currentLevel = level;
    Zorbo::commonGameScore = score;
    Zorbo::commonBar = bar;
    Zorbo::commonTime = time;
    root->startGame();
    return dynamic_cast<Room*>(root->container->step.get());
  }
  zorbo::BathRoom_Zorbo* bath(int score = 100) { return start<zorbo::BathRoom_Zorbo>(11, score); }
};

TEST_F(ZorboRoom, TheBathScoresThirteenTimesAndHandsScoreBarAndClockToTheKitchen) {
  auto* room = bath();
  ASSERT_TRUE(room);
  play("expect **.@BathRoom_Zorbo.txtTime.text == \"60:00\"\ntick 24");
  EXPECT_EQ(room->m.levelTime, 3600);
  rt().ticks(1);
  EXPECT_EQ(room->m.levelTime, 3599) << "25 ticks a second";
  play(zorbo_play::kBathToTheSoap);
  EXPECT_EQ(room->m.gameScore, 100 + 600);
  // The soap rub: five moves over the alien per foam stage, four stages.
  play(zorbo_play::rubs("hitAlien", 19));
  EXPECT_EQ(room->m.gameScore, 700) << "19 moves leave the soap on the pointer";
  EXPECT_EQ(room->carriedName(), "Dobj.soap");
  EXPECT_EQ(room->dropCount, 3);
  play(zorbo_play::rubs("hitAlien", 1));
  EXPECT_EQ(room->m.gameScore, 800);
  EXPECT_FALSE(room->m.dragObject);
  EXPECT_TRUE(room->isFoam);
  play(zorbo_play::kBathToTheTowel);
  EXPECT_EQ(room->m.gameScore, 100 + 1200);
  play(zorbo_play::rubs("waterDrop", 8));
  EXPECT_TRUE(room->m.dragObject) << "the drips are not dry yet";
  play(zorbo_play::rubs("waterDrop", 1));
  EXPECT_FALSE(room->m.dragObject);
  EXPECT_EQ(room->m.gameScore, 1300) << "the towel scores nothing";
  play("until **.@BathRoom_Zorbo.btnCircle.label == \"end\" within 400");
  const int left = room->m.levelTime;
  play("tap **.@BathRoom_Zorbo.hitCircle");
  EXPECT_EQ(room->m.gameScore, 1400);
  EXPECT_EQ(room->m.clip("gameBar")->currentFrame(), 27);
  EXPECT_EQ(Zorbo::currentLevel, 10) << "the icon's tap already names the kitchen";
  play("until exists **.@Kitchen_Zorbo within 20");
  EXPECT_EQ(Zorbo::commonGameScore, 1400);
  EXPECT_EQ(Zorbo::commonBar, 27);
  EXPECT_LE(Zorbo::commonTime, left);
  EXPECT_GT(Zorbo::commonTime, left - 2);
}

// Rubs count only where and when the room asks for them.
TEST_F(ZorboRoom, TheSoapCountsNoMoveBeforeItsBubbleOrOutsideTheAlien) {
  auto* room = bath();
  ASSERT_TRUE(room);
  const std::string script = zorbo_play::kBathToTheSoap;
  // Up to the soap's pick, before the rub's bubble has opened.
  play(script.substr(0, script.find("tap **.@BathRoom_Zorbo.hitSoap") +
                            std::string("tap **.@BathRoom_Zorbo.hitSoap\n").size()));
  ASSERT_EQ(room->carriedName(), "Dobj.soap");
  play(zorbo_play::rubs("hitAlien", 10));
  EXPECT_EQ(room->waterTimer, 0) << "the rub's bubble has not opened";
  play(R"(
until **.@BathRoom_Zorbo.hint.hint.label == "rubAlien" within 20
until **.@BathRoom_Zorbo.hint.label == "end" within 5
)");
  for (int i = 0; i < 10; ++i) play("move 60 440");
  EXPECT_EQ(room->waterTimer, 0) << "moves beside the alien";
  play(zorbo_play::rubs("hitAlien", 4));
  EXPECT_EQ(room->waterTimer, 4);
}

TEST_F(ZorboRoom, TheBathsClockRunsOutAfterTheIconTapAndLoses) {
  auto* room = bath(300);
  ASSERT_TRUE(room);
  play(std::string(zorbo_play::kBathToTheSoap) + zorbo_play::rubs("hitAlien", 20) +
       zorbo_play::kBathToTheTowel + zorbo_play::rubs("waterDrop", 9) +
       "until **.@BathRoom_Zorbo.btnCircle.label == \"end\" within 400");
  room->m.levelTime = 1;
  room->m.tempTime = 20;
  Zorbo::totalScore3 = 0;
  play("tap **.@BathRoom_Zorbo.hitCircle\ntick 12");
  play("expect exists **.@YouLose_Zorbo\nexpect not exists **.@Kitchen_Zorbo");
  EXPECT_EQ(Zorbo::totalScore3, 300 + 1300) << "the chapter's total, without bonus";
}

TEST_F(ZorboRoom, ACarriedClockOfNSecondsRunsOutAfterNTimes25Ticks) {
  Zorbo::totalScore3 = 0;
  ASSERT_TRUE(start<zorbo::BathRoom_Zorbo>(11, 500, 9, 3));
  play("expect **.@BathRoom_Zorbo.txtTime.text == \"00:03\"");
  rt().ticks(74);
  ASSERT_TRUE(root->container);
  rt().ticks(1);
  play("expect exists **.@YouLose_Zorbo");
  EXPECT_EQ(Zorbo::totalScore3, 500);
}

// The heroine's request climbs her ladder every 25 ticks once its bubble is
// open; the alien's request climbs the alien's one step.
TEST_F(ZorboRoom, TheBathsLaddersStepEvery25Ticks) {
  auto* room = bath();
  ASSERT_TRUE(room);
  play(R"(
until **.@BathRoom_Zorbo.hand1.label == "pickAlien_BT" within 60
tap **.@BathRoom_Zorbo.hitAlien2
tap **.@BathRoom_Zorbo.hitAlien
until **.@BathRoom_Zorbo.hint.hint.label == "brush" within 200
until **.@BathRoom_Zorbo.hint.label == "end" within 5
)");
  EXPECT_TRUE(room->alienHintCalled);
  rt().ticks(24);
  EXPECT_EQ(room->m.clip("screen.alien")->currentLabel(), "normal");
  rt().ticks(2);
  EXPECT_EQ(room->m.clip("screen.alien")->currentLabel(), "tense");
  rt().ticks(60);
  EXPECT_EQ(room->m.clip("screen.alien")->currentLabel(), "tense") << "one step only";
  EXPECT_EQ(room->m.clip("tovi")->currentLabel(), "normal");
}

}  // namespace
