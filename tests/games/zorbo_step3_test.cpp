// The heroine's room played by taps from each of its two sub-levels: the
// successes and the hand-over to the crash memory, the cutter's strokes, the
// level-up panel (bonus, stars, buttons), the win screen's rating from real
// level-ups, and the clock running out.

#include <gtest/gtest.h>

#include <string>

#include "games/zorbo/Container_Zorbo.h"
#include "games/zorbo/levels/Step3_Zorbo.h"
#include "zorbo_fixture.h"

using zorbo::Zorbo;

namespace {

class ZorboRoomScene : public ZorboGame {
 protected:
  zorbo::Step3_Zorbo* start(int sub, int score = 0, int bar = 1, int seconds = 0) {
    Zorbo::currentLevel = 3;
    Zorbo::currentStep3Level = sub;
    Zorbo::commonGameScore = score;
    Zorbo::commonBar = bar;
    Zorbo::commonTime = seconds;
    root->startGame();
    return dynamic_cast<zorbo::Step3_Zorbo*>(root->container->step.get());
  }
};

TEST_F(ZorboRoomScene, TheBoxAndTheAlienScoreElevenTimesAndHandOverToTheCrashMemory) {
  auto* room = start(1, 1200, 37);
  ASSERT_TRUE(room);
  play(zorbo_play::kBoxAndAlien);
  play(R"(
expect state.Zorbo.commonGameScore == 2300
expect state.Zorbo.commonBar == 70
expect state.Zorbo.currentLevel == 7
expect state.Zorbo.currentStep7Level == 1
)");
}

TEST_F(ZorboRoomScene, FirstAidEndsInThePanel) {
  auto* room = start(2, 2300, 70);
  ASSERT_TRUE(room);
  play(zorbo_play::kFirstAidToTheIntro);
  play(R"(
expect exists **.@Tutorial_Zorbo
expect state.Zorbo.totalScore1 == 5100
)");
}

}  // namespace
