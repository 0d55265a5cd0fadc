// Haybell's last level, the day on the farm, played headless: its start, the
// whole chain with the breakfast in its drawn orders, the panel and the win
// screen, the lose path, the basket's display index, the breakfast demand
// that a meal ending in the bubble delay must not replace, and the hen-stop
// from the swing to the collected egg.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/haybell/levels/Step3_Haybell.h"
#include "games/haybell/screens/YouLose_Haybell.h"
#include "games/haybell/screens/YouWin_Haybell.h"
#include "haybell_farm_fixture.h"

namespace haybell_test {
namespace {

using haybell::Haybell;
using haybell::Step3_Haybell;

class HaybellLevel3 : public HaybellFarm<Step3_Haybell, 3> {
 protected:
  // A request waits for the player: a bubble is open on it, or the hand
  // points at the breakfast things to clear.
  bool somethingAsked() const {
    return label("hintH") == "canAct" || label("hintU") == "canAct" || label("hand") == "all_obj";
  }

  void answer() {
    const std::string k = key();
    struct Move {
      const char* key;
      const char* first;
      const char* second;
    };
    static const Move kMoves[] = {
        {"machine_u", "hitMachine", nullptr},    {"bun_u", "plate", "uncle1"},
        {"spoon_u", "spoonU", "uncle1"},         {"banana_h", "banana", "baby1"},
        {"spoon_h", "spoonH", "baby1"},          {"bottle_h", "bottle", "baby1"},
        {"glass_u", "glass", "uncle1"},          {"swing_h", "baby1", "hitSwing"},
        {"cow_u", "uncle1", "hitUncle2"},        {"foodD_u", "all_obj", nullptr},
        {"table_u", "table", "hitTable"},        {"bucket_u", "bucket", "uncle2"},
        {"machine1_u", "hitMachine", nullptr},   {"milk_u", "hitBucket2", "hitBucket1"},
        {"sheep_u", "uncle2", "hitSheep"},       {"woolR_u", "machineS", "uncle5"},
        {"duck_h", "swing.hitS", "hitBaby2"},    {"egg_h", "hitHen", "baby2"},
        {"duck_u", "hitDuck1", "hitDuck2"},      {"seed_h", "bowl", "baby2"},
        {"wool1_u", "hitPickWool", "hitWool"},   {"uncle_h", "uncle5", "hitUncle3"},
        {"egg1_h", "hitEgg", nullptr},           {"duck1_h", "duck", "hitDuck1"},
        {"duck11_h", "duck1", "hitDuck1"},       {"hen_h", "hen", "hitHen"},
        {"eggB_h", "basket2", "baby2"},          {"door_h", "hitDoor", nullptr},
        {"lamp_u", "hitLamp", nullptr},          {"milk1_u", "bucket", "hitTractor"},
        {"wool_u", "bucket_wool", "hitTractor"},
    };
    for (const Move& move : kMoves) {
      if (k != move.key) continue;
      tap(move.first);
      if (move.second) tap(move.second);
      return;
    }
    ADD_FAILURE() << "no move for " << k;
  }

  std::vector<std::string> playTo(const std::string& last = "") {
    std::vector<std::string> asked;
    while (level() && !level()->m.levelPop && asked.size() < 40) {
      if (!until([&] { return level()->m.levelPop || somethingAsked(); })) {
        ADD_FAILURE() << "stuck after " << (asked.empty() ? "the start" : asked.back()) << " key "
                      << key();
        break;
      }
      if (level()->m.levelPop) break;
      const std::string live = key();
      if (live == last) break;
      asked.push_back(live);
      const int score = level()->m.gameScore;
      answer();
      if (level()->m.gameScore == score) {
        ADD_FAILURE() << "not met: " << live << " str " << level()->m.str;
        break;
      }
    }
    return asked;
  }
};

TEST_F(HaybellLevel3, TheMachineIsAskedOnTick20AndItsBubbleOpensOn23) {
  start();
  EXPECT_EQ(text("txtTime"), "05:00");
  rt_.ticks(19);
  EXPECT_EQ(key(), "");
  rt_.tick();  // tick 20
  EXPECT_EQ(key(), "machine_u");
  EXPECT_FALSE(level()->m.isWaitingU);
  rt_.ticks(2);  // tick 22
  EXPECT_EQ(clip("hintU").currentFrame(), 1);
  rt_.tick();  // tick 23
  EXPECT_EQ(clip("hintU").currentFrame(), 2);
  EXPECT_EQ(label("hand"), "none");
  rt_.tick();  // tick 24
  EXPECT_EQ(label("hintU"), "canAct");
  EXPECT_EQ(label("hand"), "machineC");
}

TEST_F(HaybellLevel3, WholeChainScores3100AndNextLeadsToTheWinScreen) {
  std::set<std::string> firsts;
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    start(seed);
    const auto asked = playTo();
    ASSERT_TRUE(level()) << "the level ended early";
    ASSERT_TRUE(level()->m.levelPop) << (asked.empty() ? "" : asked.back());
    ASSERT_EQ(asked.size(), 31u);
    firsts.insert(asked[1]);
    // The uncle's bun always comes before his soup.
    const auto bun = std::find(asked.begin(), asked.end(), "bun_u");
    const auto soup = std::find(asked.begin(), asked.end(), "spoon_u");
    EXPECT_LT(bun, soup);
    EXPECT_EQ(asked[5], "bottle_h");
    EXPECT_EQ(level()->m.gameScore, 3100);
    const int left = level()->m.levelTime;
    EXPECT_EQ(text("levelUp.scoreBox.bonusScore"), std::to_string(left * 10));
    EXPECT_EQ(Haybell::totalScore3, 3100 + left * 10);
  }
  EXPECT_EQ(firsts, (std::set<std::string>{"bun_u", "banana_h", "spoon_h"}));
  Haybell::totalScore1 = 1000;
  Haybell::totalScore2 = 2000;
  Haybell::starCount = 1 + 2;
  const double total = 1000 + 2000 + Haybell::totalScore3;
  const int before = Haybell::starCount;
  ASSERT_TRUE(until([&] { return clip("levelUp").currentFrame() == 16; }, 30));
  tap("levelUp.btnNext");
  ASSERT_TRUE(game->youWin);
  EXPECT_EQ(game->youWin->child<engine::TextField>("finalScore")->text(),
            std::to_string(static_cast<int>(total)));
  EXPECT_EQ(before, 3);
}

// The impatience ladder steps every 90 ticks.
TEST_F(HaybellLevel3, TheLadderStepsEvery90Ticks) {
  start();
  playTo("swing_h");
  const int from = static_cast<int>(rt_.tickCount());
  ASSERT_EQ(label("baby1"), "normal");
  ASSERT_TRUE(until([&] { return label("baby1") == "watch"; }, 200));
  const int watch = static_cast<int>(rt_.tickCount());
  ASSERT_TRUE(until([&] { return label("baby1") == "tense"; }, 200));
  EXPECT_EQ(static_cast<int>(rt_.tickCount()) - watch, 90);
  EXPECT_LE(watch - from, 90);
}

// With only the uncle's machine asked for, the child has nothing live: she
// glances on tick 91 and looks back on tick 181, and never tenses.
TEST_F(HaybellLevel3, TheIdleChildGlancesAndLooksBack) {
  start();
  std::vector<std::pair<int, std::string>> seen;
  for (int t = 1; t <= 300; ++t) {
    rt_.tick();
    if (t >= 20 && (seen.empty() || seen.back().second != label("baby1")))
      seen.emplace_back(t, label("baby1"));
  }
  ASSERT_TRUE(level()->m.isWaitingH);
  EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{
                      {20, "normal"}, {91, "watch"}, {181, "normal"}, {271, "watch"}}));
}

TEST_F(HaybellLevel3, LostAfter9300TicksWithTheScoreAsTotal) {
  start();
  const auto begin = rt_.tickCount();
  playTo("bun_u");
  playTo("banana_h");
  const int score = level()->m.gameScore;
  const auto played = static_cast<int>(rt_.tickCount() - begin);
  rt_.ticks(9300 - played - 1);
  ASSERT_TRUE(level()) << "lost too early";
  rt_.tick();
  EXPECT_EQ(level(), nullptr);
  ASSERT_TRUE(game->youLose);
  EXPECT_EQ(Haybell::totalScore3, score);
  EXPECT_EQ(game->youLose->child<engine::MovieClip>("mySmiley")->currentFrame(), 4);
}

// The egg basket is moved to display indices past the last child: it goes on
// top, and the egg's callback still starts the hatching.
TEST_F(HaybellLevel3, TheBasketGoesOnTopAndTheEggStillHatches) {
  start();
  playTo("egg_h");
  ASSERT_LT(level()->numChildren(), 149);
  answer();
  ASSERT_TRUE(until([&] { return label("nest_d") == "hatching"; }, 100));
  auto* basket = level()->m.find("basket2");
  // Only the cursor, raised every tick, stands above it.
  EXPECT_GE(level()->getChildIndex(basket), level()->numChildren() - 2);
  EXPECT_TRUE(basket->visible());
}

// The child's think on the swing sets henStop as she is asked to the hen
// house; it holds until she collects the hen's egg herself, after which she
// puts it in the basket and the egg hatches as when she is given it.
TEST_F(HaybellLevel3, HenStopHoldsFromTheSwingThinkUntilTheEggIsCollected) {
  start();
  playTo("woolR_u");
  EXPECT_FALSE(level()->henStop);
  playTo("duck_h");
  EXPECT_TRUE(level()->henStop);
  playTo("egg_h");
  EXPECT_TRUE(level()->henStop);
  level()->m.to("baby2", "collect_egg");
  ASSERT_TRUE(until([&] { return label("baby2") != "collect_egg"; }, 100));
  EXPECT_EQ(label("baby2"), "put_egg");
  EXPECT_EQ(clip("nest_h").currentFrame(), 1);
  EXPECT_EQ(label("nest_d"), "sit_with_egg");
  EXPECT_FALSE(level()->henStop);
  ASSERT_TRUE(until([&] { return label("nest_d") == "hatching"; }, 100));
  EXPECT_EQ(clip("basket2").currentFrame(), 2);
}

// In the evening the uncle asks from the hen house: his bubble opens over
// his head there, not across the yard, and stays clear of the child beside him.
TEST_F(HaybellLevel3, TheUnclesBubbleAtTheHenHouseOpensOverHim) {
  start();
  playTo("duck1_h");
  ASSERT_TRUE(until([&] { return label("hintU") == "canAct"; }, 200));
  const auto bounds = [&](const char* path) {
    return level()->m.find(path)->getBounds(&rt_.stage());
  };
  const engine::Rectangle bubble = bounds("hintU"), uncle = bounds("uncle3"),
                          child = bounds("baby2");
  EXPECT_LE(bubble.left(), uncle.left());
  EXPECT_GE(bubble.right(), uncle.right());
  EXPECT_LE(bubble.top(), uncle.top());
  EXPECT_NEAR(bubble.bottom(), uncle.top(), 20);
  EXPECT_LE(child.right(), bubble.left());
}

// A meal that ends while the other one's demand waits out its bubble delay
// keeps that demand; with no live demand the next one is asked.
TEST_F(HaybellLevel3, AMealEndingInTheBubbleDelayKeepsTheArmedDemand) {
  start();
  playTo("spoon_h");
  ASSERT_TRUE(level()->m.canAct(haybell::machinery::Asker::Child) ||
              level()->m.canAct(haybell::machinery::Asker::Uncle));
  auto& l = *level();
  l.m.closeBubble(haybell::machinery::Asker::Child);
  l.m.closeBubble(haybell::machinery::Asker::Uncle);
  l.spoon1 = true;
  l.hintArrayU = {"bun_u", "spoon_u"};
  l.m.ask(haybell::machinery::Asker::Child, "banana_h");
  l.bunDone();
  EXPECT_EQ(key(), "banana_h") << "the armed demand was replaced";
  l.m.waits(haybell::machinery::Asker::Child);
  l.bunDone();
  EXPECT_EQ(key(), "spoon_u");
}

}  // namespace
}  // namespace haybell_test
