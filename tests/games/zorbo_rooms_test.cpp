// Zorbo's care rooms played by taps and pointer moves from their own start:
// the bath (its successes, its two rubs, its hand-over and its time-out).

#include <gtest/gtest.h>

#include <string>

#include "games/zorbo/Container_Zorbo.h"
#include "games/zorbo/levels/BathRoom_Zorbo.h"
#include "games/zorbo/levels/LeavingRoom_Zorbo.h"
#include "zorbo_fixture.h"

using zorbo::Zorbo;

namespace {

// Starts a room straight from its level number with chosen carried values, so a test need not play
// the rooms before it. The game root and the play() scripts come from the base fixture.
class ZorboRoom : public ZorboGame {
 protected:
  // The room of `level` started with the carried score, bar and clock.
  template <class Room>
  Room* start(int level, int score = 0, int bar = 1, int time = 0) {
    // The carried values are statics that a room takes over as it starts, so they are written
    // before startGame(). Setting them afterwards would leave the room on the values of an earlier
    // test.
    Zorbo::currentLevel = level;
    Zorbo::commonGameScore = score;
    Zorbo::commonBar = bar;
    Zorbo::commonTime = time;
    root->startGame();
    // Null when the level's step is of another class, which is why the tests assert the result
    // before using it. The container keeps ownership, so the pointer must not be used once the
    // room has been left.
    return dynamic_cast<Room*>(root->container->step.get());
  }
  zorbo::BathRoom_Zorbo* bath(int score = 100) { return start<zorbo::BathRoom_Zorbo>(11, score); }
};

// Each success adds 100 points and 2 bar frames. Six come before the soap rub, one from it, five
// up to the towel and one from the icon: 100 + 13 * 100 = 1400 points, and bar frame 1 + 13 * 2 =
// 27.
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
  // Nineteen moves fill three stages of five and leave four moves in the last one, hence a
  // dropCount of 3. The twentieth move completes the rub, scores once and releases the soap.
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
  // Read before the tap because the clock keeps running until the hand-over. The wait of at most
  // 20 ticks is shorter than a 25-tick second, so the carried time is either this value or one
  // less.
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
  // The script is cut just after the line that picks up the soap, so the constant has to contain
  // that line word for word.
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
  // Four moves stay inside the first stage of five, so waterTimer can be compared directly with
  // the number of moves made.
  play(zorbo_play::rubs("hitAlien", 4));
  EXPECT_EQ(room->waterTimer, 4);
}

TEST_F(ZorboRoom, TheBathsClockRunsOutAfterTheIconTapAndLoses) {
  auto* room = bath(300);
  ASSERT_TRUE(room);
  play(std::string(zorbo_play::kBathToTheSoap) + zorbo_play::rubs("hitAlien", 20) +
       zorbo_play::kBathToTheTowel + zorbo_play::rubs("waterDrop", 9) +
       "until **.@BathRoom_Zorbo.btnCircle.label == \"end\" within 400");
  // One second is left and 20 of its 25 ticks are already used, so the clock reaches 0 about five
  // ticks after the tap, while the hand-over is still pending. The loss must then win over the
  // kitchen.
  room->m.levelTime = 1;
  room->m.tempTime = 20;
  // The total is a static that outlives a test. Clearing it first means the value checked below
  // was written by this loss: 300 carried plus 13 successes of 100.
  Zorbo::totalScore3 = 0;
  play("tap **.@BathRoom_Zorbo.hitCircle\ntick 12");
  play("expect exists **.@YouLose_Zorbo\nexpect not exists **.@Kitchen_Zorbo");
  EXPECT_EQ(Zorbo::totalScore3, 300 + 1300) << "the chapter's total, without bonus";
}

// Three seconds of 25 ticks make 75: the game must still be there after 74 and be lost on the next
// one. The room pointer is not kept, since the room ends within the test.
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
  // The checks at 24 and 26 ticks stand on either side of the 25-tick step. The 60 ticks that
  // follow would cover two more steps if the alien climbed further.
  rt().ticks(24);
  EXPECT_EQ(room->m.clip("screen.alien")->currentLabel(), "normal");
  rt().ticks(2);
  EXPECT_EQ(room->m.clip("screen.alien")->currentLabel(), "tense");
  rt().ticks(60);
  EXPECT_EQ(room->m.clip("screen.alien")->currentLabel(), "tense") << "one step only";
  EXPECT_EQ(room->m.clip("tovi")->currentLabel(), "normal");
}

}  // namespace

namespace {

using zorbo::LeavingRoom_Zorbo;

// Adds the living room, level 8, to the same start-up. Here a success is worth 100 points and 3
// bar frames, and a second lasts 31 ticks.
class ZorboLivingRoom : public ZorboRoom {
 protected:
  LeavingRoom_Zorbo* living(int score = 0, int bar = 1, int time = 0) {
    return start<LeavingRoom_Zorbo>(8, score, bar, time);
  }
  std::string label(LeavingRoom_Zorbo* room, const char* path) {
    return room->m.clip(path)->currentLabel();
  }
};

TEST_F(ZorboLivingRoom, TheOpeningRunsOnItsTicksAndTheClockOnItsOwn360Seconds) {
  // A carried clock and bar are not read: the room starts at 06:00.
  auto* room = living(300, 12, 99);
  ASSERT_TRUE(room);
  play("expect **.@LeavingRoom_Zorbo.txtTime.text == \"06:00\"");
  EXPECT_EQ(room->m.gameScore, 300);
  // Each variable keeps the first tick on which its label is seen. 0 means not seen yet, so a
  // label that never appears fails the checks below with 0.
  int talk = 0, enter = 0, tut = 0;
  for (int t = 1; t <= 140; ++t) {
    rt().ticks(1);
    if (!talk && label(room, "tovi") == "talk") talk = t;
    if (!enter && label(room, "alien1") == "enterInRoom") enter = t;
    if (!tut && label(room, "hand1") == "tutHand") tut = t;
    if (t == 30) {
      EXPECT_EQ(room->m.levelTime, 360);
    }
    if (t == 31) {
      EXPECT_EQ(room->m.levelTime, 359) << "31 ticks a second";
    }
  }
  EXPECT_EQ(talk, 10);
  EXPECT_EQ(enter, 90);
  EXPECT_EQ(tut, 127);
  EXPECT_EQ(room->m.clip("gameBar")->currentFrame(), 1);
}

TEST_F(ZorboLivingRoom, BothOrdersScoreAndTheTVAnsweredMidShakeEndsTheShaking) {
  const struct {
    std::string script;
    int score;
    int bar;
  } orders[] = {{zorbo_play::kLivingRoomVideoGameFirst, 600, 19},
                {zorbo_play::kLivingRoomTVFirst, 700, 22}};
  // The icon's tap is the last success of either order.
  for (const auto& order : orders) {
    // Each order begins with a fresh start at score 0 and bar 1, so nothing is carried from the
    // first order into the second. Six successes give 600 and frame 1 + 6 * 3 = 19; seven give 700
    // and frame 22.
    auto* room = living();
    ASSERT_TRUE(room);
    play(order.script);
    play("until **.@LeavingRoom_Zorbo.alien2.label == \"sleeping\" within 100");
    // The icon has not been tapped yet, so its 100 points are still missing.
    EXPECT_EQ(room->m.gameScore, order.score - 100);
    // No shake once answered; the TV, switched on by the alien, stays on.
    for (int t = 0; t < 100; ++t) {
      // Ticked one at a time so that a shake starting and ending between two checks cannot be
      // missed.
      rt().ticks(1);
      ASSERT_NE(label(room, "videoGame"), "shake") << order.score;
    }
    EXPECT_EQ(room->m.clip("TV")->currentFrame(), 2) << order.score;
    EXPECT_FALSE(room->isRandom);
    play(zorbo_play::kLivingRoomToTheNight);
    EXPECT_EQ(Zorbo::commonGameScore, order.score);
    EXPECT_EQ(Zorbo::commonBar, order.bar);
  }
}

TEST_F(ZorboLivingRoom, TheChairBubbleOpensAfter30TicksAndTheAlienTensesOnce) {
  auto* room = living();
  ASSERT_TRUE(room);
  const std::string script = zorbo_play::kLivingRoomVideoGameFirst;
  // Plays up to, but not including, the script's first wait for a bubble label, so the ticks from
  // the chair drop onwards can be counted by hand.
  play(script.substr(0, script.find("until **.@LeavingRoom_Zorbo.hint.hint.label")));
  // The chair drop asked for the remote 5 ticks later; the bubble opens 30
  // ticks after that and rests at "end" a tick after.
  rt().ticks(5);
  ASSERT_EQ(room->m.clip("hint.hint")->currentLabel(), "remote");
  rt().ticks(29);
  EXPECT_FALSE(room->m.find("hint")->visible());
  rt().ticks(1);
  EXPECT_TRUE(room->m.find("hint")->visible());
  EXPECT_NE(label(room, "hint"), "end");
  rt().ticks(1);
  EXPECT_EQ(label(room, "hint"), "end");
  // 130 ticks after it opened, with the request still open.
  rt().ticks(128);
  EXPECT_EQ(label(room, "alien2"), "normalSit");
  rt().ticks(1);
  EXPECT_EQ(label(room, "alien2"), "tenseSit");
  play("expect sound.Zorbo.SOUND_ALIEN_TENSE.playing == true");
  rt().ticks(200);
  EXPECT_EQ(label(room, "alien2"), "tenseSit") << "one step only";
}

TEST_F(ZorboLivingRoom, TheHandOverCarriesScoreBarAndClockToTheNight) {
  auto* room = living();
  ASSERT_TRUE(room);
  play(zorbo_play::kLivingRoomVideoGameFirst);
  play("until **.@LeavingRoom_Zorbo.btnCircle.label == \"end\" within 400");
  // Score and clock are overwritten to show that the hand-over carries the room's current values.
  // The bar is left as played: five successes so far and the icon make frame 19.
  room->m.gameScore = 500;
  room->m.levelTime = 123;
  // Restarts the current second. Its 31 ticks outlast the wait of at most 20, so the clock still
  // reads 123 at the hand-over.
  room->m.tempTime = 0;
  play("tap **.@LeavingRoom_Zorbo.hitCircle\nuntil exists **.@BedRoom_Zorbo within 20");
  EXPECT_EQ(Zorbo::commonGameScore, 600);
  EXPECT_EQ(Zorbo::commonBar, 19);
  EXPECT_EQ(Zorbo::commonTime, 123);
  EXPECT_EQ(Zorbo::currentBedroomLevel, 2);
}

TEST_F(ZorboLivingRoom, IdleTheClockRunsOutAndStoresTheScore) {
  Zorbo::totalScore2 = 0;
  ASSERT_TRUE(living(400));
  // 360 seconds of 31 ticks, not counting the 100 paused ones.
  rt().ticks(1000);
  play("tap **.@LeavingRoom_Zorbo.btnPause\nexpect state.Zorbo.Paused == true");
  rt().ticks(100);
  play("tap **.@PauseScreen_Zorbo.btnPlay\nexpect state.Zorbo.Paused == false");
  // 360 * 31 is 11160 ticks. With 1000 spent before the pause, 10159 more stop one tick short of
  // the end, and the single tick after them loses the game.
  rt().ticks(360 * 31 - 1000 - 1);
  ASSERT_TRUE(root->container);
  rt().ticks(1);
  play("expect exists **.@YouLose_Zorbo");
  EXPECT_EQ(Zorbo::totalScore2, 400);
}

}  // namespace
