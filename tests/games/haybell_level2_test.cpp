// Haybell's farm level played headless through the document class: its
// start, the whole chain of requests in both drawn orders, the panel's
// figures, the lose path, the child's ladders and the counters its clips
// leave behind.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "games/haybell/levels/Step2_Haybell.h"
#include "games/haybell/screens/Tutorial_Haybell.h"
#include "games/haybell/screens/YouLose_Haybell.h"
#include "haybell_farm_fixture.h"

namespace haybell_test {
namespace {

using haybell::Haybell;
using haybell::Step2_Haybell;

class HaybellLevel2 : public HaybellFarm<Step2_Haybell, 2> {
 protected:
  // A request waits for the player: a bubble is open on it, or the pointing
  // hand shows a move that opens no bubble.
  bool somethingAsked() const {
    if (label("hintH") == "canAct" || label("hintU") == "canAct") return true;
    const std::string hand = label("hand");
    return (key() == "cow_u" && hand == "uncle0") || (key() == "cow_h" && hand == "tovi0") ||
           hand == "tractor" || (key() == "uncle3_u" && hand == "uncle09");
  }

  // Where the child stands, by the hand that points at her.
  std::string childClip() const {
    const std::string hand = label("hand");
    return hand == "tovi5" ? "baby5" : hand == "tovi9" ? "baby9" : "baby2";
  }

  // Meets the live request the way a player does.
  void answer() {
    const std::string k = key();
    if (label("hand") == "tractor") return tap("hitTractor");
    struct Move {
      const char* key;
      const char* first;
      const char* second;
    };
    static const Move kMoves[] = {
        {"cow_u", "tractor.uncle0", "hitUncle2"},
        {"cow_h", "tractor.baby0", "hitTovi3"},
        {"bucket_u", "bucket", "hitTapB"},
        {"tapO1_u", "tap", nullptr},
        {"tapC1_u", "tap", nullptr},
        {"filledB_u", "bucket_tap", "uncle2"},
        {"grass_h", "grass", "baby3"},
        {"brush_u", "brush", "uncle2"},
        {"soap_u", "soap", "uncle2"},
        {"sponge_u", "sponge", "uncle2"},
        {"bucket_h", "bucket", "hitTapB"},
        {"tapO_h", "tap", nullptr},
        {"tapC_h", "tap", nullptr},
        {"filledB1_u", "bucket_tap", "uncle2"},
        {"broom_u", "broom", "uncle2"},
        {"swing_h", "baby3", "hitTovi1"},
        {"tractor_u", "uncle2", "hitUncle0"},
        {"dGrass_h", "swing.hitS", "hitTovi2"},
        {"shovel_h", "shovel", "baby2"},
        {"sheep_h", nullptr, "hitTovi5"},
        {"bucket1_h", "bucket", "hitTapB"},
        {"tapO1_h", "tap", nullptr},
        {"tapC1_h", "tap", nullptr},
        {"filledB_h", "bucket_tap", "baby5"},
        {"pig_h", nullptr, "hitTovi9"},
        {"apple_h", "apple", "baby9"},
        {"house_h", nullptr, "hitTovi4"},
        {"open_door", "hitDoor2", nullptr},
        {"seed_h", "bowl", "baby4"},
        {"uncle3_u", "tractor.uncle0", "hitUncle3"},
    };
    for (const Move& move : kMoves) {
      if (k != move.key) continue;
      tap(move.first ? std::string(move.first) : childClip());
      if (move.second) tap(move.second);
      return;
    }
    ADD_FAILURE() << "no move for " << k;
  }

  // Plays from the start up to the request `last` (not met; by default none,
  // to the panel); returns the requests in the order met.
  std::vector<std::string> playTo(const std::string& last = "") {
    std::vector<std::string> asked;
    while (level() && !level()->m.levelPop && asked.size() < 40) {
      if (!until([&] { return level()->m.levelPop || somethingAsked(); })) {
        ADD_FAILURE() << "stuck after " << (asked.empty() ? "the start" : asked.back());
        break;
      }
      if (level()->m.levelPop) break;
      const std::string live = label("hand") == "tractor" ? "drive off" : key();
      if (live == last) break;
      asked.push_back(live);
      const int score = level()->m.gameScore;
      answer();
      if (level()->m.gameScore == score) {
        ADD_FAILURE() << "not met: " << live;
        break;
      }
    }
    return asked;
  }
};

TEST_F(HaybellLevel2, TheTractorArrivesOnTick43AndTheFirstRequestIsShownByTheHand) {
  start();
  EXPECT_EQ(text("txtTime"), "05:00");
  for (const char* hidden : {"baby1", "baby2", "baby3", "baby4", "baby5", "baby6", "baby7", "baby9",
                             "uncle1", "uncle2", "uncle3", "pig2"}) {
    EXPECT_FALSE(level()->m.find(hidden)->visible()) << hidden;
    EXPECT_FALSE(level()->m.find(hidden)->asInteractive()->mouseEnabled()) << hidden;
  }
  for (const char* area : {"hitTovi6", "hitTovi7", "hitUncle1", "hitPig2"})
    EXPECT_FALSE(level()->m.find(area)->asInteractive()->mouseEnabled()) << area;
  rt_.ticks(31);
  EXPECT_EQ(text("txtTime"), "04:59");
  rt_.ticks(11);  // tick 42
  EXPECT_EQ(label("tractor"), "arrive");
  rt_.tick();  // tick 43: reachedFarm
  EXPECT_EQ(label("tractor"), "uncle");
  rt_.ticks(19);  // tick 62
  EXPECT_EQ(key(), "");
  rt_.tick();  // tick 63
  EXPECT_EQ(key(), "cow_u");
  EXPECT_EQ(label("hand"), "uncle0");
  rt_.ticks(10);
  EXPECT_EQ(clip("hintU").currentFrame(), 1);
  EXPECT_EQ(clip("hintH").currentFrame(), 1);
}

// The draw gives the sheep or the pig first with equal chances; each seed
// plays the whole chain, and both orders occur across them.
TEST_F(HaybellLevel2, WholeChainScores3100InEitherDrawnOrder) {
  std::set<std::string> firsts;
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u}) {
    SCOPED_TRACE(seed);
    start(seed);
    const auto asked = playTo();
    ASSERT_TRUE(level()) << "the level ended early";
    ASSERT_TRUE(level()->m.levelPop) << (asked.empty() ? "" : asked.back());
    ASSERT_EQ(asked.size(), 31u);
    for (std::size_t i = 0; i < asked.size(); ++i)
      if (asked[i] == "sheep_h" || asked[i] == "pig_h") {
        firsts.insert(asked[i]);
        break;
      }
    EXPECT_EQ(level()->m.gameScore, 3100);
    EXPECT_EQ(text("levelUp.scoreBox.levelScore"), "3100");
    const int left = level()->m.levelTime;
    EXPECT_EQ(text("levelUp.scoreBox.bonusScore"), std::to_string(left * 10));
    EXPECT_EQ(Haybell::totalScore2, 3100 + left * 10);
    EXPECT_EQ(Haybell::starCount, 1);
    EXPECT_EQ(clip("gameBar").currentFrame(), 100);
  }
  EXPECT_EQ(firsts, (std::set<std::string>{"sheep_h", "pig_h"}));
}

// With 100 seconds left the bonus is 1000; Next works from panel frame 16
// and leads to the last level's tutorial.
TEST_F(HaybellLevel2, HundredSecondsLeftGiveABonusOf1000AndNextLeadsToLevel3) {
  start();
  playTo("uncle3_u");
  answer();
  ASSERT_TRUE(until([&] { return label("baby4") == "end_laugh"; }, 300));
  level()->m.levelTime = 100;
  level()->m.tempTime = 0;
  ASSERT_TRUE(until([&] { return level()->m.levelPop; }, 100));
  EXPECT_EQ(text("levelUp.scoreBox.bonusScore"), "1000");
  EXPECT_EQ(Haybell::totalScore2, 4100);
  EXPECT_EQ(clip("levelUp.scoreBox.mySmiley").currentFrame(), 1);
  tap("levelUp.btnNext");
  ASSERT_TRUE(level()) << "Next before frame 16 acted";
  ASSERT_TRUE(until([&] { return clip("levelUp").currentFrame() == 16; }, 30));
  tap("levelUp.btnNext");
  EXPECT_EQ(Haybell::currentLevel, 3);
  ASSERT_TRUE(game->tutorial);
  EXPECT_EQ(game->tutorial->currentFrame(), 3);
}

// Left alone the level is lost after 9300 ticks, the score alone its total.
TEST_F(HaybellLevel2, LostAfter9300TicksWithTheScoreAsTotal) {
  start();
  const auto begin = rt_.tickCount();
  playTo("bucket_u");
  EXPECT_EQ(level()->m.gameScore, 200);
  const auto played = static_cast<int>(rt_.tickCount() - begin);
  rt_.ticks(9300 - played - 1);
  ASSERT_TRUE(level()) << "lost too early";
  EXPECT_EQ(text("txtTime"), "00:01");
  rt_.tick();
  EXPECT_EQ(level(), nullptr);
  ASSERT_TRUE(game->youLose);
  EXPECT_EQ(Haybell::totalScore2, 200);
  EXPECT_EQ(game->youLose->child<engine::TextField>("finalScore")->text(), "200");
  EXPECT_EQ(game->youLose->child<engine::MovieClip>("mySmiley")->currentFrame(), 4);
}

// The clock running out during the closing laugh loses nothing: the panel
// comes with no bonus and the rating 3.
TEST_F(HaybellLevel2, NotLostDuringTheClosingLaugh) {
  start();
  playTo("uncle3_u");
  answer();
  ASSERT_TRUE(until([&] { return label("baby4") == "end_laugh"; }, 300));
  level()->m.levelTime = 1;
  level()->m.tempTime = 25;
  ASSERT_TRUE(until([&] { return level()->m.levelPop; }, 100));
  EXPECT_EQ(text("txtTime"), "00:00");
  EXPECT_EQ(text("levelUp.scoreBox.bonusScore"), "0");
  EXPECT_EQ(clip("levelUp.scoreBox.mySmiley").currentFrame(), 3);
  EXPECT_FALSE(game->youLose);
}

// A wrong drop costs nothing while the asker waits; once the bubble is open
// it costs two bar frames and the uncle's one step to "tense".
TEST_F(HaybellLevel2, AWrongDropCostsOnlyOnceTheBubbleIsOpen) {
  start();
  playTo("cow_h");
  ASSERT_TRUE(level()->m.isWaitingU);
  clip("gameBar").gotoAndStop(10);
  tap("soap");
  tap("cow");
  EXPECT_EQ(clip("gameBar").currentFrame(), 10);
  EXPECT_EQ(label("uncle2"), "normal");
  ASSERT_TRUE(until([&] { return !level()->m.flying(); }, 40));
  EXPECT_TRUE(level()->m.find("soap")->visible());

  answer();
  playTo("bucket_u");
  rt_.ticks(15);  // the burst of the last answer is over
  clip("gameBar").gotoAndStop(10);
  tap("soap");
  tap("cow");
  EXPECT_EQ(clip("gameBar").currentFrame(), 8);
  EXPECT_EQ(label("uncle2"), "tense");
}

// The child's ladder: by the cow, idle, she glances and looks back every 150
// ticks; on the swing she has no watch or cry rung.
TEST_F(HaybellLevel2, TheIdleChildGlancesAndTheSwingHasNoWatchOrCry) {
  start();
  playTo("bucket_u");
  ASSERT_TRUE(level()->m.isWaitingH);
  std::vector<std::string> seen;
  for (int i = 0; i < 320; ++i) {
    rt_.tick();
    if (seen.empty() || seen.back() != label("baby3")) seen.push_back(label("baby3"));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"normal", "watch", "normal"}));

  start();
  playTo("dGrass_h");
  ASSERT_EQ(label("swing"), "normal");
  seen.clear();
  for (int i = 0; i < 700; ++i) {
    rt_.tick();
    if (seen.empty() || seen.back() != label("swing")) seen.push_back(label("swing"));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"normal", "tense", "sob", "tense", "sob"}));
}

// Counters that clips count on start at 0 when the clip is created: a count
// left over does not stop the seed throw or the uncle's praise.
TEST_F(HaybellLevel2, LeftoverPassCountsDoNotStallTheEnd) {
  start();
  playTo("seed_h");
  level()->loopCnt1 = 7;
  answer();
  ASSERT_TRUE(until([&] { return level()->henShow || label("hen") == "eat"; }, 200));
  ASSERT_TRUE(until([&] { return key() == "uncle3_u"; }, 1500));
  level()->loopCnt1 = 9;
  answer();
  EXPECT_TRUE(until([&] { return level()->m.levelPop; }, 400));
}

}  // namespace
}  // namespace haybell_test
