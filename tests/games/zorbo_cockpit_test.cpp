// The ship's cockpit played by taps from each of its four visits: the
// successes and hand-overs, the 31-tick second, the gradual bar of a lone
// success, the console buttons' blink, and the seat moves' guards and waits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/zorbo/Container_Zorbo.h"
#include "games/zorbo/levels/Step5_Zorbo.h"
#include "zorbo_fixture.h"

using zorbo::Zorbo;

namespace {

class ZorboCockpit : public ZorboGame {
 protected:
  zorbo::Step5_Zorbo* start(int sub, int seconds = 0) {
    Zorbo::currentLevel = 5;
    Zorbo::currentStep5Level = sub;
    Zorbo::commonGameScore = 0;
    Zorbo::commonBar = 1;
    Zorbo::commonTime = seconds;
    root->startGame();
    return dynamic_cast<zorbo::Step5_Zorbo*>(root->container->step.get());
  }
  std::string scene() const {
    return root->container && root->container->step ? root->container->step->symbol()->name : "";
  }
};

TEST_F(ZorboCockpit, EachVisitScoresItsSuccessesAndHandsOn) {
  const struct {
    int sub;
    std::string script;
    int score;
    const char* next;
  } visits[] = {
      {1, zorbo_play::kBoarding, 300, "Step6_Zorbo"},
      {3, zorbo_play::kPlanetSearch, 1300, "Step4_Zorbo"},
      {4, zorbo_play::kReadyToFlyHome, 0, "Step4_Zorbo"},
      {5, zorbo_play::kFlightHome, 0, "Step6_Zorbo"},
  };
  for (const auto& v : visits) {
    ASSERT_TRUE(start(v.sub)) << v.sub;
    play(v.script);
    EXPECT_EQ(scene(), v.next) << v.sub;
    EXPECT_EQ(Zorbo::commonGameScore, v.score) << v.sub;
  }
  // Where each visit leads in the story.
  start(1);
  play(zorbo_play::kBoarding);
  EXPECT_EQ(Zorbo::currentStep6Level, 3);
  start(4);
  play(zorbo_play::kReadyToFlyHome);
  EXPECT_EQ(Zorbo::currentStep4Level, 2);
  start(5);
  play(zorbo_play::kFlightHome);
  EXPECT_EQ(Zorbo::currentStep6Level, 5);
}

TEST_F(ZorboCockpit, ACarriedSecondRunsOutAfterThirtyOneTicks) {
  Zorbo::totalScore4 = 123;
  ASSERT_TRUE(start(4, 1));
  rt().ticks(30);
  ASSERT_EQ(scene(), "Step5_Zorbo");
  rt().ticks(1);
  play("expect exists **.@YouLose_Zorbo\nexpect not exists **.@Step4_Zorbo");
  EXPECT_EQ(Zorbo::totalScore4, 0) << "the chapter's total is written";
}

// The clock running out while the countdown stands at its 3 ends in the lose
// screen; the take-off's hand-over never follows.
TEST_F(ZorboCockpit, NoTakeOffOnceTheClockRunsOutDuringTheCountdown) {
  auto* cockpit = start(1);
  ASSERT_TRUE(cockpit);
  play(R"(
until **.@Step5_Zorbo.hand1.label == "pickTovi_SS" within 20
tap **.@Step5_Zorbo.hitTovi1
tap **.@Step5_Zorbo.hitTovi2
until **.@Step5_Zorbo.hand1.label == "pickAlien_SS" within 20
tap **.@Step5_Zorbo.hitAlien1
tap **.@Step5_Zorbo.hitAlien2
until **.@Step5_Zorbo.hand1.label == "clickTovi_SS" within 20
tap **.@Step5_Zorbo.hitTovi2
until **.@Step5_Zorbo.count.label == "end3" within 300
)");
  cockpit->m.levelTime = 1;
  cockpit->m.tempTime = 28;  // the last second ends as "count2" comes due
  rt().ticks(10);
  play("expect exists **.@YouLose_Zorbo\nexpect not exists **.@Step6_Zorbo");
  EXPECT_EQ(Zorbo::totalScore4, 300);
}

// A lone success fills the bar by one frame on ticks 1, 7, 13 and 19 of its
// 20-tick window.
TEST_F(ZorboCockpit, ALoneSuccessMovesTheBarFourFramesOverItsWindow) {
  auto* cockpit = start(1);
  ASSERT_TRUE(cockpit);
  play(R"(
until **.@Step5_Zorbo.hand1.label == "pickTovi_SS" within 20
tap **.@Step5_Zorbo.hitTovi1
)");
  auto* bar = cockpit->m.clip("gameBar");
  ASSERT_TRUE(bar);
  const int before = bar->currentFrame();
  play("tap **.@Step5_Zorbo.hitTovi2");
  EXPECT_EQ(cockpit->m.gameScore, 100);
  std::vector<int> moves;
  for (int t = 1, frame = before; t <= 30; ++t) {
    rt().ticks(1);
    if (bar->currentFrame() != frame) moves.push_back(t);
    frame = bar->currentFrame();
  }
  EXPECT_EQ(moves, (std::vector<int>{1, 7, 13, 19}));
  EXPECT_EQ(bar->currentFrame(), before + 4);
}

// From the start of the search the buttons turn to frame 2 on the 20th tick
// and back 19 ticks later: 20 ticks on frame 1, 19 on frame 2.
TEST_F(ZorboCockpit, TheConsoleButtonsBlinkTwentyTicksOffAndNineteenOn) {
  auto* cockpit = start(3);
  ASSERT_TRUE(cockpit);
  std::vector<int> changes;
  int frame = cockpit->m.clip("Gbutton")->currentFrame();
  ASSERT_EQ(frame, 1);
  for (int t = 1; t <= 80; ++t) {
    rt().ticks(1);
    const int now = cockpit->m.clip("Gbutton")->currentFrame();
    for (const char* other : {"Rbutton", "BButton", "VButton"})
      ASSERT_EQ(cockpit->m.clip(other)->currentFrame(), now) << other << " at tick " << t;
    if (now != frame) changes.push_back(t);
    frame = now;
  }
  EXPECT_EQ(changes, (std::vector<int>{20, 39, 59, 78}));
}

// A seat's tap or pick before the hand shows its label does nothing; a copy
// dropped back on the seat it came from stays on the pointer; each seating
// asks for the next move after its own wait.
TEST_F(ZorboCockpit, SeatMovesFollowTheHandAndTheirWaits) {
  auto* cockpit = start(1);
  ASSERT_TRUE(cockpit);
  play("tap **.@Step5_Zorbo.hitTovi1\ntap **.@Step5_Zorbo.hitStop\ntap **.@Step5_Zorbo.hitCircle");
  EXPECT_FALSE(cockpit->m.dragObject);
  play(R"(
until **.@Step5_Zorbo.hand1.label == "pickTovi_SS" within 20
tap **.@Step5_Zorbo.hitAlien1
expect **.@Step5_Zorbo.hand1.label == "pickTovi_SS"
tap **.@Step5_Zorbo.hitTovi1
expect **.@Step5_Zorbo.hand1.label == "dropTovi_SS"
expect **.@Step5_Zorbo.tovi1.label == "blank"
tap **.@Step5_Zorbo.hitTovi1
tap **.@Step5_Zorbo.hitAlien2
expect **.@Step5_Zorbo.hand1.label == "dropTovi_SS"
)");
  ASSERT_TRUE(cockpit->m.dragObject);
  EXPECT_EQ(cockpit->m.gameScore, 0);
  play("tap **.@Step5_Zorbo.hitTovi2\nexpect **.@Step5_Zorbo.tovi2.label == \"normalWithDress\"");
  EXPECT_FALSE(cockpit->m.dragObject);
  EXPECT_EQ(cockpit->m.currentDemand, "pickAlien");
  EXPECT_EQ(cockpit->m.waitTime, 5);
  play(R"(
until **.@Step5_Zorbo.hand1.label == "pickAlien_SS" within 20
tap **.@Step5_Zorbo.hitAlien1
tap **.@Step5_Zorbo.hitAlien2
)");
  EXPECT_EQ(cockpit->m.currentDemand, "startShip");
  EXPECT_EQ(cockpit->m.waitTime, 9);

  // In the search, after the alien's first no, the same seatings wait 6 and
  // then 5 ticks and lead to the move instead of the lever.
  cockpit = start(3);
  ASSERT_TRUE(cockpit);
  play(zorbo_play::kSearchStop);
  EXPECT_TRUE(cockpit->againOnStaring);
  EXPECT_EQ(cockpit->m.gameScore, 600);
  EXPECT_EQ(cockpit->m.clip("tovi2")->currentLabel(), "moveHorizontal");
}

// The search's view: the sun comes first, then the moon, then the planet;
// after a stop the stars stand still until the next move.
TEST_F(ZorboCockpit, TheSearchShowsTheSunThenTheMoonThenThePlanet) {
  auto* cockpit = start(3);
  ASSERT_TRUE(cockpit);
  play(R"(
until **.@Step5_Zorbo.tovi2.label == "haveSomething" within 400
expect **.@Step5_Zorbo.ship.ship.bg.label == "sun"
until **.@Step5_Zorbo.hand1.label == "stopButton_SS" within 100
tap **.@Step5_Zorbo.hitStop
until **.@Step5_Zorbo.hand1.label == "pickTovi2_SS" within 100
expect **.@Step5_Zorbo.ship.ship.bg.stars.frame == 1
)");
  EXPECT_FALSE(cockpit->buttonsBlink);
  const int shown = cockpit->m.clip("Gbutton")->currentFrame();
  rt().ticks(45);
  EXPECT_EQ(cockpit->m.clip("Gbutton")->currentFrame(), shown) << "the blink stays off";
  play(R"(
tap **.@Step5_Zorbo.hitTovi2
tap **.@Step5_Zorbo.hitTovi1
until **.@Step5_Zorbo.hand1.label == "pickAlien2_SS" within 20
tap **.@Step5_Zorbo.hitAlien2
tap **.@Step5_Zorbo.hitAlien1
until **.@Step5_Zorbo.hand1.label == "pickTovi_SS" within 300
tap **.@Step5_Zorbo.hitTovi1
tap **.@Step5_Zorbo.hitTovi2
until **.@Step5_Zorbo.hand1.label == "pickAlien_SS" within 20
tap **.@Step5_Zorbo.hitAlien1
tap **.@Step5_Zorbo.hitAlien2
until **.@Step5_Zorbo.hand1.label == "clickToviForMove" within 20
tap **.@Step5_Zorbo.hitTovi2
until **.@Step5_Zorbo.tovi2.label == "haveSomething2" within 400
expect **.@Step5_Zorbo.ship.ship.bg.label == "moon"
)");
}

}  // namespace
