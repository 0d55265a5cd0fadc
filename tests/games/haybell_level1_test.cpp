// Haybell's morning level: its start, the whole chain of requests to the
// panel, the panel's figures, the lose path and the edge cases of its
// script.

#include <string>
#include <vector>

#include "games/haybell/screens/Tutorial_Haybell.h"
#include "games/haybell/screens/YouLose_Haybell.h"
#include "haybell_level1_fixture.h"

namespace haybell_test {
namespace {

TEST_F(HaybellLevel1, StartsWithItsClockAndTheFirstRequestOnTick30) {
  startLevel1();
  EXPECT_EQ(text("txtTime"), "05:00");
  for (const char* hidden : {"baby2", "baby3", "baby4", "uncle2"})
    EXPECT_FALSE(level()->m.find(hidden)->visible()) << hidden;
  rt_.ticks(29);
  EXPECT_EQ(key(), "");
  rt_.tick();
  const std::string first = key();
  ASSERT_TRUE(first == "doll_h" || first == "magazine_u") << first;
  const char* bubble = first == "doll_h" ? "hint" : "hintU";
  EXPECT_EQ(text("txtTime"), "05:00");
  rt_.ticks(3);  // tick 33
  EXPECT_EQ(clip(bubble).currentFrame(), 1);
  rt_.tick();  // tick 34: the bubble plays
  EXPECT_EQ(clip(bubble).currentFrame(), 2);
  EXPECT_EQ(clip(bubble).child<engine::MovieClip>("hint")->currentLabel(), first);
  EXPECT_FALSE(level()->m.changeExp);
  rt_.tick();  // tick 35: open, and armed
  EXPECT_EQ(clip(bubble).currentLabel(), "canAct");
  EXPECT_TRUE(level()->m.changeExp);
  // The 31st tick takes the first second off.
  EXPECT_EQ(text("txtTime"), "04:59");
}

// Each seed plays the whole chain; both orders of each random group occur
// across them.
TEST_F(HaybellLevel1, WholeChainScores2200AndThePanelLeadsToLevel2) {
  std::vector<std::vector<std::string>> orders;
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    Haybell::resetState();
    if (game) game->removeFromParent();
    game.reset();
    startLevel1(seed);
    const auto asked = playTo();
    ASSERT_TRUE(level()) << "the level ended early";
    ASSERT_TRUE(level()->m.levelPop) << (asked.empty() ? "" : asked.back());
    ASSERT_EQ(asked.size(), 22u);
    EXPECT_EQ(level()->m.gameScore, 2200);
    EXPECT_EQ(text("levelUp.scoreBox.levelScore"), "2200");
    const int left = level()->m.levelTime;
    EXPECT_EQ(text("levelUp.scoreBox.bonusScore"), std::to_string(left * 8));
    EXPECT_EQ(Haybell::totalScore1, 2200 + left * 8);
    EXPECT_EQ(clip("gameBar").currentFrame(), 100);
    EXPECT_EQ(Haybell::starCount, 1);
    EXPECT_EQ(clip("levelUp.scoreBox.mySmiley").currentFrame(), 1);
    orders.push_back(asked);
    // Next acts only once the panel stands at frame 16.
    ASSERT_LT(clip("levelUp").currentFrame(), 16);
    tap("levelUp.btnNext");
    EXPECT_EQ(Haybell::currentLevel, 1);
    ASSERT_TRUE(until([&] { return clip("levelUp").currentFrame() == 16; }, 30));
    tap("levelUp.btnNext");
    EXPECT_EQ(Haybell::currentLevel, 2);
    EXPECT_FALSE(Haybell::isLevelUp);
    ASSERT_TRUE(game->tutorial);
    EXPECT_EQ(game->tutorial->currentFrame(), 2);
  }
  bool dollFirst = false, magazineFirst = false, glassFirst = false, bottleFirst = false;
  for (const auto& asked : orders) {
    (asked[0] == "doll_h" ? dollFirst : magazineFirst) = true;
    const auto at = std::find(asked.begin(), asked.end(), "glass_u") -
                    std::find(asked.begin(), asked.end(), "bottle_h");
    (at < 0 ? glassFirst : bottleFirst) = true;
  }
  EXPECT_TRUE(dollFirst && magazineFirst);
  EXPECT_TRUE(glassFirst && bottleFirst);
  const std::vector<std::string> middle = {"comb_h",  "jug_u",    "cup_u",   "milk_h",
                                           "omlet_u", "crib_h",   "crib1_h", "uncle_h",
                                           "knife_u", "apple1_h", "apple2_h"};
  EXPECT_EQ(std::vector<std::string>(orders[0].begin() + 2, orders[0].begin() + 13), middle);
  const std::vector<std::string> tail = {"uncle_u", "tovi1_h",   "dress_h",  "shoe_h",
                                         "hat_h",   "tractor_h", "tractor_u"};
  EXPECT_EQ(std::vector<std::string>(orders[0].begin() + 15, orders[0].end()), tail);
}

// The bonus is 8 points per second left; the rating by the seconds left.
TEST_F(HaybellLevel1, BonusAndRatingBySecondsLeft) {
  struct Row {
    int secondsLeft;
    int bonus;
    int rating;
  };
  for (const Row row :
       {Row{31, 248, 1}, Row{30, 240, 2}, Row{16, 128, 2}, Row{15, 120, 3}, Row{0, 0, 3}}) {
    SCOPED_TRACE(row.secondsLeft);
    Haybell::resetState();
    if (game) game->removeFromParent();
    game.reset();
    startLevel1();
    playTo("tractor_u");
    ASSERT_TRUE(untilCanAct(false));
    tap("hitTractor");
    // The clock stands while the tractor drives off.
    level()->m.levelTime = row.secondsLeft;
    ASSERT_TRUE(until([&] { return level()->m.levelPop; }, 400));
    EXPECT_EQ(text("levelUp.scoreBox.bonusScore"), std::to_string(row.bonus));
    EXPECT_EQ(clip("levelUp.scoreBox.mySmiley").currentFrame(), row.rating);
    EXPECT_EQ(Haybell::star, row.rating);
    EXPECT_EQ(Haybell::totalScore1, 2200 + row.bonus);
  }
}

// Left alone the level is lost after 9300 ticks of play; the ticks of a pause
// do not count.
TEST_F(HaybellLevel1, LostAfter9300TicksOfPlayWithTheScoreAsTotal) {
  startLevel1();
  const auto start = rt_.tickCount();
  rt_.ticks(30);
  answer(key());
  rt_.ticks(100);
  tap("btnPause");
  ASSERT_TRUE(Haybell::Paused);
  const std::string clock = text("txtTime");
  rt_.ticks(500);
  EXPECT_EQ(text("txtTime"), clock);
  game->unpauseGame();
  ASSERT_FALSE(Haybell::Paused);
  const auto played = static_cast<int>(rt_.tickCount() - start) - 500;
  rt_.ticks(9300 - played - 1);
  ASSERT_TRUE(level()) << "lost too early";
  EXPECT_EQ(text("txtTime"), "00:01");
  rt_.tick();
  EXPECT_EQ(level(), nullptr);
  ASSERT_TRUE(game->youLose);
  EXPECT_EQ(Haybell::totalScore1, 100);
  EXPECT_EQ(game->youLose->child<engine::TextField>("finalScore")->text(), "100");
  EXPECT_EQ(game->youLose->child<engine::MovieClip>("mySmiley")->currentFrame(), 4);
}

// After the last tap the clock runs on for the ticks before the drive-off;
// reaching 0 then loses nothing, and the panel rates the level 3.
TEST_F(HaybellLevel1, NotLostAfterTheLastTap) {
  startLevel1();
  playTo("tractor_u");
  ASSERT_TRUE(untilCanAct(false));
  level()->m.levelTime = 1;
  level()->m.tempTime = 25;
  tap("hitTractor");
  rt_.ticks(10);
  EXPECT_EQ(level()->m.levelTime, 0);
  EXPECT_EQ(text("txtTime"), "00:00");
  ASSERT_TRUE(until([&] { return level()->m.levelPop; }, 400));
  EXPECT_FALSE(game->youLose);
  EXPECT_EQ(text("levelUp.scoreBox.bonusScore"), "0");
  EXPECT_EQ(Haybell::star, 3);
}

}  // namespace
}  // namespace haybell_test
