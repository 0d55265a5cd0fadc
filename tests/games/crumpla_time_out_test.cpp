// Every level lost to its clock, in both builds: still playing on the tick
// before its clock runs out, the lose screen on that tick with the lose face
// and the sum of the totals (the level's own without points or bonus), and
// the next game from level 1.

#include <string>

#include "crumpla_fixture.h"
#include "games/common/frame/LevelScores.h"

namespace crumpla_test {
namespace {

using crumpla::Crumpla;
using Sounds = crumpla::SoundController_Crumpla;

TEST_F(CrumplaTest, EveryLevelIsLostOnItsClocksLastTickInBothBuilds) {
  const struct {
    int level;
    int ticks;  // the clock's length in ticks
  } cases[] = {{1, 7500}, {2, 6000}, {3, 6000}, {4, 6000}};
  for (Build build : {Build::Module, Build::Standalone}) {
    for (const auto& c : cases) {
      SCOPED_TRACE((build == Build::Module ? "module build, level " : "standalone build, level ") +
                   std::to_string(c.level));
      resetAll();
      rt_.stage().removeChildren();
      auto game = startBuild(build);
      ASSERT_NE(game, nullptr);
      // The earlier levels' totals, as a run that won them leaves them.
      int earlier = 0;
      for (int n = 1; n < c.level; ++n) {
        *common::frame::levelScoreField<Crumpla>("totalScore", n) = 1000 * n;
        earlier += 1000 * n;
      }
      ASSERT_NO_FATAL_FAILURE(startLevel(*game, c.level));
      std::weak_ptr<crumpla::Step_Crumpla> level = game->container->step;
      ASSERT_EQ(level.lock()->className(), "Step" + std::to_string(c.level) + "_Crumpla");

      rt_.ticks(c.ticks - 1);
      ASSERT_NE(game->container, nullptr) << "still playing on the tick before";
      EXPECT_EQ(game->youLose, nullptr);
      play("expect **.@Step" + std::to_string(c.level) + "_Crumpla.txtTime.text == \"00:01\"\n");
      rt_.tick();
      EXPECT_EQ(game->container, nullptr);
      EXPECT_TRUE(level.expired()) << "the level was discarded";
      ASSERT_NE(game->youLose, nullptr);
      EXPECT_EQ(*common::frame::levelScoreField<Crumpla>("totalScore", c.level), 0);
      EXPECT_EQ(Crumpla::finalScore, earlier);
      EXPECT_EQ(Crumpla::currentLevel, 1);
      EXPECT_EQ(Crumpla::starCount, 0) << "no level-up panel opened";
      play(
          "expect **.@YouLose_Crumpla.mySmiley.frame == 4\n"
          "expect **.@YouLose_Crumpla.finalScore.text == \"" +
          std::to_string(earlier) + "\"\n");
      EXPECT_TRUE(musicPlaying(Sounds::MUSIC_GAMEOVER));
      rt_.ticks(30);
      EXPECT_NE(game->youLose, nullptr) << "the lose screen stays";
    }
  }
}

}  // namespace
}  // namespace crumpla_test
