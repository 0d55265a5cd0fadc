// The feeding level played headless through the document class: taps and
// moves go through the real hit test, requests come from the seeded random
// source.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/runtime/Runtime.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/levels/Step4_Pannik.h"
#include "games/pannik/screens/YouLose_Pannik.h"
#include "games/pannik/screens/YouWin_Pannik.h"
#include "pannik_level_fixture.h"

namespace {

using pannik::Pannik;
using pannik::Step4_Pannik;

// Plays the whole feeding level by tapping objects at their centres and advancing the runtime tick
// by tick, then checks score, clock, face and end screens. The scripted player reads the level's
// current request, turns its key into the names of the things to tap, and logs it in a list that
// the full-play test compares with the expected order. Requests are random, so the tests check
// sets, sums and the fixed ending instead of one exact sequence. A test must start the level
// before it uses a helper, and has to check that the level still exists after a long run, because
// winning or losing removes it.
class PannikLevel4 : public pannik_levels_test::PannikLevelFixture<Step4_Pannik> {
 protected:
  void startLevel4() { startLevel(4); }

  engine::MovieClip& clip(const std::string& path) const {
    engine::MovieClip* c = level()->clip(path);
    EXPECT_TRUE(c) << path;
    return *c;
  }
  engine::DisplayObject& object(const std::string& path) const { return *level()->m.find(path); }
  void tap(const std::string& path) { tapCentre(object(path)); }
  // The limit of 400 ticks makes a bubble that stays shut fail the test instead of hanging it.
  void untilBubbleOpen() {
    for (int i = 0; i < 400 && level() && !level()->m.canAct(); ++i) rt_.tick();
    ASSERT_TRUE(level()->m.canAct());
  }
  // Rubs the mouth with the carried wipe until the face is clean.
  void wipe() {
    // Ten moves in steps of 15 pixels, from 20 to 155 pixels inside the left edge at half height.
    // They are pointer moves without a press, and no tick passes between them.
    const engine::Rectangle b = object("baby.hit1").getBounds(&rt_.stage());
    for (int i = 0; i < 10; ++i) rt_.pointer().move(b.x + 20 + i * 15, b.y + b.height / 2);
  }

  // One step of a player who answers every request and feeds the rabbit
  // whenever it asks and a carrot can be picked.
  void playStep() {
    Step4_Pannik* l = level();
    // With something in hand the next tap would count as a drop, and during a fly-back the item is
    // still on its way home, so the player sits this tick out.
    if (l->m.dragObject || (l->m.t1 && l->m.t1->isPlaying())) return;
    // The rabbit comes before the baby's request, but only once its own bubble has opened. The
    // step ends after the carrot, so at most one errand is run per tick.
    if (feedRabbit && l->bunnyOrder && l->canPick && clip("bubble1").currentLabel() == "canAct") {
      tap("carrot");
      tap("rabbit");
      return;
    }
    if (!l->m.canAct() || !l->canPick) return;
    const std::string key = l->m.nextAction;
    // Drops the three characters "fr_": "fr_Rpuree1" gives "Rpuree1", the item to pick up, and
    // dropping the "R" as well gives "puree1", the place it belongs on.
    const std::string kind = key.substr(3);
    // A request stays current over many steps, so it is logged only when it changes. Two equal
    // requests in a row would therefore appear as one.
    if (asked.empty() || asked.back() != key) {
      asked.push_back(key);
      // The open bubble shows what the level asks for.
      EXPECT_EQ(clip("bubble.hint").currentLabel(), key);
    }
    if (key == "fr_Rpuree1" || key == "fr_Rpuree2" || key == "fr_Rbottle" || key == "fr_RwipeBox") {
      tap(kind);
      tap(kind.substr(1));
    } else if (key == "fr_puree1" || key == "fr_puree2") {
      const std::string bowl = key == "fr_puree1" ? "puree11" : "puree22";
      // A puree takes two steps under the same key: first the puree is carried to its bowl, then
      // the bowl to the mouth. Full opacity tells the two apart, since a bowl that is hidden or
      // only faintly shown is not yet filled.
      if (object(bowl).visible() && object(bowl).alpha() >= 1) {
        tap(bowl);
        tap("baby.hit1");
      } else {
        tap(kind);
        tap(bowl);
      }
    } else if (key == "fr_wipeBox") {
      // The request may be current before the face is dirty. The player waits for the mess, and
      // the key is already logged by then.
      if (clip("baby").currentLabel() != "puree1Mess") return;
      tap("wipeBox");
      tap("wipeBox");
      wipe();
    } else {
      tap(kind);
      tap("baby.hit");
    }
  }
  // Plays until the level-up panel is up (or the level is gone).
  void playToTheEnd(int maxTicks = 12000) {
    // 12000 ticks are 480 seconds at 25 ticks a second, well beyond the 250 seconds on the clock,
    // so a stuck level runs out of time before the loop does.
    for (int i = 0; i < maxTicks && level() && !level()->m.levelPop; ++i) {
      playStep();
      if (level()) rt_.tick();
    }
  }

  std::vector<std::string> asked;
  bool feedRabbit = true;
};

TEST_F(PannikLevel4, StartsWithItsClockAndABringingRequest) {
  startLevel4();
  EXPECT_EQ(level()->child<engine::TextField>("txtTime")->text(), "04:10");
  EXPECT_EQ(clip("steps").currentFrame(), 6);
  EXPECT_EQ(clip("Rpuree1").currentFrame(), 2);
  for (const char* place : {"puree1", "puree2", "bottle", "wipeBox", "puree11", "puree22"})
    EXPECT_FALSE(object(place).visible()) << place;
  // The first request arrives on tick 30 exactly. The hint is checked at tick 50 and the bubble
  // accepts answers by tick 52.
  rt_.ticks(29);
  EXPECT_EQ(level()->m.nextAction, "");
  rt_.tick();
  const std::string first = level()->m.nextAction;
  EXPECT_TRUE(first == "fr_Rpuree1" || first == "fr_Rpuree2" || first == "fr_RwipeBox" ||
              first == "fr_Rbottle")
      << first;
  rt_.ticks(20);
  EXPECT_EQ(clip("bubble.hint").currentLabel(), first);
  rt_.ticks(2);
  EXPECT_TRUE(level()->m.canAct());
}

TEST_F(PannikLevel4, AFullPlayScoresFifteenHundredAndACarrotBonusThenWins) {
  startLevel4();
  playToTheEnd();
  ASSERT_TRUE(level());
  ASSERT_TRUE(level()->m.levelPop) << "stuck at " << level()->m.nextAction;
  // Four bringing requests, four foods in random order with their
  // follow-ups, and the vegetable puree last.
  ASSERT_GE(asked.size(), 4u);
  std::vector<std::string> bringing(asked.begin(), asked.begin() + 4);
  std::sort(bringing.begin(), bringing.end());
  EXPECT_EQ(bringing,
            (std::vector<std::string>{"fr_Rbottle", "fr_Rpuree1", "fr_Rpuree2", "fr_RwipeBox"}));
  EXPECT_EQ(asked.back(), "fr_bottle");
  EXPECT_EQ(asked[asked.size() - 2], "fr_puree2");

  // The carrot clip moves on one frame per carrot fed, starting from frame 1. Frame 3 means two
  // carrots, so a score of 1500 + 200 = 1700; with 100 seconds left the bonus is 800 and the total
  // 2500.
  const int carrots = clip("carrot").currentFrame() - 1;
  const int score = level()->m.gameScore;
  EXPECT_EQ(score, 1500 + 100 * carrots);
  EXPECT_GE(carrots, 1) << "the rabbit asks while two foods are done";
  const int left = level()->m.levelTime;
  EXPECT_EQ(Pannik::levelScore4, score);
  EXPECT_EQ(Pannik::bonusScore4, 8 * left);
  EXPECT_EQ(Pannik::totalScore4, score + 8 * left);
  EXPECT_TRUE(level()->m.endGame);
  EXPECT_EQ(clip("gameBar").currentFrame(), 100);
  EXPECT_EQ(Pannik::starCount, 1);

  // A made-up total for level 1 shows that the win screen adds up the levels and not just this
  // one.
  Pannik::totalScore1 = 1000;
  rt_.ticks(20);
  tap("levelUp.btnNext");
  ASSERT_TRUE(game->youWin);
  EXPECT_EQ(game->youWin->parent(), game.get());
  EXPECT_FALSE(game->container);
  EXPECT_EQ(game->youWin->child<engine::TextField>("finalScore")->text(),
            std::to_string(1000 + score + 8 * left));
  EXPECT_EQ(game->youWin->child<engine::MovieClip>("mySmiley")->currentFrame(), 1);
}

TEST_F(PannikLevel4, TheClockRunsOnDuringTheFinalLaughAndCanLoseTheLevel) {
  startLevel4();
  for (int i = 0; i < 12000 && level() && clip("baby").currentLabel() != "endLaugh"; ++i) {
    playStep();
    rt_.tick();
  }
  ASSERT_TRUE(level());
  ASSERT_EQ(clip("baby").currentLabel(), "endLaugh");
  // Read now, because the level is gone once the clock runs out.
  const int score = level()->m.gameScore;
  Pannik::totalScore2 = 700;
  // One second left with its tick count reset: 25 ticks use it up, and 31 leave a few to spare.
  level()->m.levelTime = 1;
  level()->m.tempTime = 0;
  rt_.ticks(31);
  EXPECT_FALSE(game->container);
  ASSERT_TRUE(game->youLose);
  EXPECT_EQ(game->youLose->parent(), game.get());
  EXPECT_EQ(Pannik::totalScore4, score) << "no bonus on a lost level";
  EXPECT_EQ(Pannik::levelScore4, 0);
  EXPECT_EQ(game->youLose->child<engine::TextField>("finalScore")->text(),
            std::to_string(700 + score));
}

TEST_F(PannikLevel4, ATimeOutWhileCarryingParksTheCopyAndLoses) {
  startLevel4();
  rt_.ticks(60);
  tap("pizza");
  // The shared pointer keeps the carried copy alive, so its position can still be read after the
  // level has been removed.
  auto copy = level()->child<engine::DisplayObject>("Dpizza");
  ASSERT_EQ(level()->m.dragObject.get(), copy.get());
  level()->m.levelTime = 1;
  level()->m.tempTime = 0;
  rt_.ticks(31);
  EXPECT_TRUE(game->youLose && game->youLose->parent() == game.get());
  EXPECT_EQ(copy->x(), -300);
  EXPECT_EQ(Pannik::totalScore4, 0);
}

TEST_F(PannikLevel4, PausingStopsTheClockAndRequestsButNotTheFirstCountdown) {
  startLevel4();
  rt_.ticks(5);
  tap("btnPause");
  ASSERT_TRUE(Pannik::Paused);
  // Long enough for the first-request countdown, which had 25 ticks to go, and far past the 70
  // idle ticks after which the face would change. Level 1 differs here: its pause holds the
  // countdown too.
  rt_.ticks(200);
  EXPECT_EQ(level()->child<engine::TextField>("txtTime")->text(), "04:10");
  EXPECT_NE(level()->m.nextAction, "") << "the first-request countdown runs while paused";
  EXPECT_FALSE(level()->m.canAct()) << "the bubble waits for the game";
  EXPECT_EQ(clip("baby").currentLabel(), "normal") << "the ladder waits for the game";
  game->unpauseGame();
  // With the 5 ticks before the pause this makes 45 running ticks, one full second and 20 over, so
  // the clock shows 04:09.
  rt_.ticks(40);
  EXPECT_EQ(level()->child<engine::TextField>("txtTime")->text(), "04:09");
  EXPECT_TRUE(level()->m.canAct());
}

TEST_F(PannikLevel4, WrongDropsGhostPlacesAndTheCanActGate) {
  startLevel4();
  rt_.ticks(30);
  const std::string key = level()->m.nextAction;
  const std::string item = key.substr(3);
  const std::string place = item.substr(1);
  // Starts the bar away from frame 1, where it could not fall; the wrong drop then visibly costs
  // two frames, 10 to 8.
  clip("gameBar").gotoAndStop(10);
  // The requested item, before the bubble has opened: its ghost shows, but
  // a drop on the place is a wrong drop.
  tap(item);
  EXPECT_TRUE(object(place).visible());
  EXPECT_DOUBLE_EQ(object(place).alpha(), 0.4);
  tap(place);
  EXPECT_EQ(clip("gameBar").currentFrame(), 8);
  EXPECT_EQ(clip("baby").currentLabel(), "tense");
  rt_.ticks(30);
  EXPECT_FALSE(object(place).visible()) << "the fly-back hides the ghost again";
  EXPECT_TRUE(object(item).visible());
  // Another starting item shows no ghost.
  const std::string other = item == "Rbottle" ? "RwipeBox" : "Rbottle";
  tap(other);
  EXPECT_FALSE(object(other.substr(1)).visible());
  // A drop on a spot that takes nothing empties the hand, and the ticks after it let the item fly
  // back before the next pick.
  tapAt(400, 160);
  rt_.ticks(30);
  // A ghost cannot be picked; a filled place can.
  untilBubbleOpen();
  tap(item);
  tap(place);
  EXPECT_DOUBLE_EQ(object(place).alpha(), 1);
  // Exactly one success at 100 points: the earlier wrong drops cost bar frames but no score.
  EXPECT_EQ(level()->m.gameScore, 100);
  EXPECT_EQ(level()->dropCount, 1);
  // A food picked steps one frame on and steps back after a fly-back.
  tap("cookie");
  EXPECT_EQ(clip("cookie").currentFrame(), 2);
  tapAt(400, 160);
  rt_.ticks(30);
  EXPECT_EQ(clip("cookie").currentFrame(), 1);
  EXPECT_EQ(level()->m.dragObject, nullptr);
}

TEST_F(PannikLevel4, TheLevelWaitsForAnAskingRabbitAfterTheLastBowl) {
  startLevel4();
  feedRabbit = false;
  // Play until the vegetable bowl has gone; the rabbit asks at some point
  // while two foods are done, and nobody answers it.
  for (int i = 0; i < 12000 && level() && !level()->levelFlag && !level()->m.levelPop; ++i) {
    playStep();
    rt_.tick();
  }
  ASSERT_TRUE(level());
  // The random requests may let the last bowl leave while the rabbit is content. The level then
  // ends without waiting, and there is nothing to check.
  if (!level()->levelFlag) GTEST_SKIP() << "the rabbit was not asking when the bowl left";
  EXPECT_EQ(clip("rabbit").currentLabel(), "sad");
  EXPECT_EQ(clip("baby").currentLabel(), "watch");
  // Frame 3 of the hand points at the rabbit; picking up the carrot sends it back to the empty
  // frame 1.
  EXPECT_EQ(clip("hand1").currentFrame(), 3);
  EXPECT_FALSE(level()->m.isHappy);
  tap("carrot");
  EXPECT_EQ(clip("hand1").currentFrame(), 1);
  tap("rabbit");
  EXPECT_EQ(clip("rabbit").currentLabel(), "eatAnim");
  rt_.ticks(80);
  EXPECT_EQ(clip("baby").currentLabel(), "endLaugh");
  rt_.ticks(80);
  EXPECT_TRUE(level()->m.levelPop);
}

}  // namespace
