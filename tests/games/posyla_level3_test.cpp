// Posyla's level 3 played headless from its tutorial: the start with no
// bubble, the even draws of who asks first at the table, wrong drops on the
// party that is not asking, and the clock that no longer ends the level once
// the last demand is met.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "frame_fixture.h"
#include "frame_tables.h"
#include "games/posyla/Container_Posyla.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/levels/Step3_Posyla.h"

namespace {

using posyla::Posyla;
using posyla::Step3_Posyla;

class PosylaLevel3 : public frame_test::GameFrame<frame_test::PosylaTable> {
 protected:
  void startLevel() {
    start();
    Posyla::currentLevel = 3;
    play("tap **.BtnPlay\ntap **.btnStart\n");
    ASSERT_TRUE(level());
  }
  void restart() {
    if (game) {
      game->removeFromParent();
      game.reset();
      frame_test::PosylaTable::resetState();
    }
    startLevel();
  }
  Step3_Posyla* level() const {
    return game && game->container ? dynamic_cast<Step3_Posyla*>(game->container->step.get())
                                   : nullptr;
  }
  engine::MovieClip* clip(const std::string& path) const { return level()->m.clip(path); }
  void tap(const std::string& name) { play("tap **.@Step3_Posyla." + name + "\n"); }
  void untilCanAct(const char* bubble) {
    play(std::string("until **.@Step3_Posyla.") + bubble + ".label == \"canAct\" within 600\n");
  }
  // Plays from the start to the dad's demand for the cake.
  void playToTheCake() {
    rt_.ticks(10);
    tap("dad3");
    tap("hitDad");
    const char* steps[][3] = {
        {"bubble", "baby", "hitPlace"},
        {"bubble", "hitTrolly", "hitTrolly1"},
        {"bubble", "trolly1.mString", "hitWall"},
        {"bubble1", "trolly1.lights", "dad"},
        {"bubble", "trolly1.lights", "baby1"},
        {"bubble", "hitLight", "hitPlace1"},
        {"bubble", "trolly1.lights", "baby1"},
        {"bubble1", "trolly1.lights", "dad"},
        {"bubble", "hitLight", "hitPlace1"},
        {"bubble", "baby1", "hitPlace2"},
        {"bubble", "hitNillo", "baby2"},
        {"bubble", "hitNillo1", "hitNillo"},
        {"bubble", "baby2", "hitTableH"},
        {"bubble1", "dad", "hitTableD"},
        {"bubble", "trolly1.pattles", "hitTable"},
    };
    for (const auto& step : steps) {
      untilCanAct(step[0]);
      tap(step[1]);
      tap(step[2]);
    }
    untilCanAct("bubble1");
    ASSERT_EQ(level()->m.nextAction1, "wantCake");
  }
};

TEST_F(PosylaLevel3, TheNightStartsWithTheSleepTheKnockAndTheHandAtTheDoor) {
  startLevel();
  Step3_Posyla& l = *level();
  EXPECT_EQ(l.m.text("txtTime")->text(), "04:00");
  tap("dad3");  // before the hand points at the door
  EXPECT_EQ(l.m.gameScore, 0);
  rt_.ticks(10);
  EXPECT_EQ(l.m.nextAction, "openDoor");
  EXPECT_EQ(clip("hand1")->currentFrame(), 2);
  EXPECT_EQ(clip("bubble")->currentFrame(), 1);
  tap("hitDad");  // the door is still shut
  EXPECT_EQ(l.m.gameScore, 0);
  tap("dad3");
  EXPECT_EQ(l.m.gameScore, 100);
  EXPECT_EQ(l.m.nextAction1, "wantTovi");
  EXPECT_FALSE(l.m.isWaiting1) << "the dad's wait is armed at once";
}

TEST_F(PosylaLevel3, WithNoTapTheLoseScreenComesOnTick6000) {
  startLevel();
  rt_.ticks(5999);
  ASSERT_TRUE(level());
  rt_.tick();
  EXPECT_FALSE(game->container);
  play("expect exists **.@YouLose_Posyla\nexpect state.Posyla.totalScore3 == 0\n");
}

// Whoever asks first, both cups and both trophies end on the table before the
// knife; a cup offered to the party that is not asking flies home.
TEST_F(PosylaLevel3, EveryOrderAtTheTableEndsWithTheKnife) {
  std::set<std::string> firstAskers;
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    restart();
    playToTheCake();
    rt_.random().seed(seed);
    tap("trolly1.cake");
    tap("dad1.hit1");
    Step3_Posyla& l = *level();
    std::string asker;
    for (int placed = 0; placed < 4; ++placed) {
      for (int t = 0; t < 400 && !l.m.childCanAct() && !l.m.dadCanAct(); ++t) rt_.tick();
      const bool dad = l.m.dadCanAct();
      if (placed == 0) asker = dad ? "dad" : "child";
      const std::string key = dad ? l.m.nextAction1 : l.m.nextAction;
      const bool cup = key == "wantChoco";
      ASSERT_TRUE(cup || key == "wantTrophy") << key;
      const std::string item = std::string("trolly1.") + (cup ? "choco" : "t") +
                               (std::to_string(placed % 2 == 0 ? 1 : 2));
      if (placed == 0) {
        // Offered to the other party first: it flies home.
        tap(item);
        tap(dad ? "baby3.hit3" : "dad1.hit1");
        EXPECT_TRUE(l.m.flying());
        rt_.ticks(30);
      }
      tap(item);
      tap(dad ? "dad1.hit1" : "baby3.hit3");
    }
    for (int t = 0; t < 400 && !l.m.childCanAct(); ++t) rt_.tick();
    EXPECT_EQ(l.m.nextAction, "wantKnife");
    EXPECT_EQ(clip("table.c1")->currentFrame(), 2);
    EXPECT_EQ(clip("table.c2")->currentFrame(), 2);
    EXPECT_EQ(clip("table.tp1")->currentFrame(), 2);
    EXPECT_EQ(clip("table.tp2")->currentFrame(), 2);
    firstAskers.insert(asker);
  }
  EXPECT_EQ(firstAskers.size(), 2u) << "both parties ask first in some plays";
}

TEST_F(PosylaLevel3, LightsOfferedToTheChildWhileOnlyTheDadAsksFlyHome) {
  startLevel();
  rt_.ticks(10);
  tap("dad3");
  tap("hitDad");
  Step3_Posyla& l = *level();
  const char* steps[][3] = {{"bubble", "baby", "hitPlace"},
                            {"bubble", "hitTrolly", "hitTrolly1"},
                            {"bubble", "trolly1.mString", "hitWall"}};
  for (const auto& step : steps) {
    untilCanAct(step[0]);
    tap(step[1]);
    tap(step[2]);
  }
  untilCanAct("bubble1");
  ASSERT_EQ(l.m.nextAction1, "wantL1");
  const int frame = clip("trolly1.lights")->currentFrame();
  tap("trolly1.lights");
  EXPECT_EQ(clip("trolly1.lights")->currentFrame(), frame + 1);
  tap("baby1");
  EXPECT_TRUE(l.m.flying());
  rt_.ticks(30);
  EXPECT_EQ(clip("trolly1.lights")->currentFrame(), frame);
  EXPECT_EQ(l.m.gameScore, 500);
}

// After the last demand the clock may reach 0 in the laugh hold without
// ending the level: the panel comes with bonus 0 and rating 3. In the first
// hold a time-out still loses.
TEST_F(PosylaLevel3, AfterTheLastDemandTheClockNoLongerEndsTheLevel) {
  startLevel();
  Step3_Posyla& l = *level();
  l.m.gameScore = 2800;
  l.m.to("baby4", "endLaugh");
  l.endFlag = true;
  l.m.isHappy = true;
  l.m.levelTime = 1;
  l.m.tempTime = 20;
  rt_.ticks(5);
  ASSERT_TRUE(level()) << "the clock at 0 did not end the level";
  EXPECT_EQ(l.m.levelTime, 0);
  rt_.ticks(15);
  EXPECT_EQ(Posyla::star, 3);
  EXPECT_EQ(l.m.text("levelUp.scoreBox.happyScore")->text(), "0");
  EXPECT_EQ(Posyla::totalScore3, 2800);

  restart();
  Step3_Posyla& again = *level();
  again.m.to("baby1", "laugh");
  again.m.isHappy = true;
  again.m.levelTime = 1;
  again.m.tempTime = 20;
  rt_.ticks(5);
  EXPECT_FALSE(game->container) << "the first hold is lost to the clock";
  play("expect exists **.@YouLose_Posyla\n");
}

}  // namespace
