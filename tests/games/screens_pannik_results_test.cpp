// Pannik's win and lose screens: the final score, the rating face and the
// way back to the welcome screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/screens/URLHandler.h"
#include "games/pannik/screens/YouLose_Pannik.h"
#include "games/pannik/screens/YouWin_Pannik.h"
#include "support/GameFrame.h"
#include "support/GameTables.h"

namespace {

using pannik::Pannik;

// The game on the stage, one tick after it started.
class PannikResults : public support::GameFrame<support::PannikTable> {
 protected:
  void SetUp() override { start(); }
  static int face(engine::MovieClip& screen) {
    return screen.child<engine::MovieClip>("mySmiley")->currentFrame();
  }
};

TEST_F(PannikResults, WinFaceFollowsTheAverageRating) {
  // Pairs of star count and expected frame. Over four levels 4 stars average 1 and show frame 1, 5
  // average 1.25 and show frame 2, and 9 average 2.25 and show frame 3, as does the full 12.
  const std::pair<int, int> cases[] = {{4, 1}, {5, 2}, {9, 3}, {12, 3}};
  for (auto [starCount, frame] : cases) {
    Pannik::starCount = starCount;
    Pannik::currentLevel = 4;
    // The sum is 1001.25 and shows as 1001. Cutting each total first would give 1000, so the
    // fractions are added before the cut.
    Pannik::totalScore1 = 100.5;
    Pannik::totalScore2 = 200;
    Pannik::totalScore3 = 300;
    Pannik::totalScore4 = 400.75;
    game->createYouWin();
    ASSERT_TRUE(game->youWin);
    EXPECT_EQ(face(*game->youWin), frame) << "starCount " << starCount;
    EXPECT_EQ(game->youWin->scores, 1001);
    EXPECT_EQ(game->youWin->child<engine::TextField>("finalScore")->text(), "1001");
    EXPECT_EQ(Pannik::currentLevel, 1);
    // Leaves the win screen, so the next case builds a new one.
    game->createWelcome();
  }
}

TEST_F(PannikResults, LoseShowsTheLoseFaceAndPlayAgainGoesHome) {
  Pannik::totalScore1 = 350;
  game->createYouLose();
  ASSERT_TRUE(game->youLose);
  EXPECT_EQ(face(*game->youLose), 4);
  EXPECT_EQ(game->youLose->scores, 350);
  auto again = game->youLose->getChildByName("BtnPlayAgain");
  // The pointer works in stage coordinates, so a point inside the button is converted first.
  const auto at = again->localToGlobal({10, 10});
  rt_.pointer().down(at.x, at.y);
  rt_.pointer().up(at.x, at.y);
  EXPECT_FALSE(game->youLose);
  EXPECT_TRUE(game->welcome);
  // Going home also clears the 350 points from the static total.
  EXPECT_EQ(Pannik::totalScore1, 0);
}

}  // namespace
