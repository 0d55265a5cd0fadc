// Posyla's level 2 played headless from its tutorial: what a wrong drop costs
// by the armed slots, the egg bowl before and after the third egg, the doors,
// and the clock during the happy phases.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame_fixture.h"
#include "frame_tables.h"
#include "games/posyla/Container_Posyla.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/levels/Step2_Posyla.h"

namespace {

using posyla::Posyla;
using posyla::Step2_Posyla;

class PosylaLevel2 : public frame_test::GameFrame<frame_test::PosylaTable> {
 protected:
  void startLevel() {
    start();
    Posyla::currentLevel = 2;
    play("tap **.BtnPlay\ntap **.btnStart\n");
    ASSERT_TRUE(level());
  }
  Step2_Posyla* level() const {
    return game && game->container ? dynamic_cast<Step2_Posyla*>(game->container->step.get())
                                   : nullptr;
  }
  engine::MovieClip* clip(const std::string& path) const { return level()->m.clip(path); }
  void tap(const std::string& name) { play("tap **.@Step2_Posyla." + name + "\n"); }
  int bar() const { return level()->m.clip("gameBar")->currentFrame(); }
};

// A decoy dropped: nothing before a slot is armed, 4 bar frames while the
// child's demand is armed, 2 while only dad's is; both counters restart.
TEST_F(PosylaLevel2, AWrongDropCostsByTheArmedSlots) {
  startLevel();
  Step2_Posyla& l = *level();
  rt_.ticks(20);  // past the first request's opening
  clip("gameBar")->gotoAndStop(50);
  struct Case {
    bool child, dad;
    int cost;
  };
  const Case cases[] = {{false, false, 0}, {true, false, 4}, {false, true, 2}, {true, true, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cost);
    l.m.isWaiting = !c.child;
    l.m.isWaiting1 = !c.dad;
    l.m.waitingTime = l.m.waitingTime1 = 30;
    l.m.currentDad = clip("dad");
    const int before = bar();
    tap("spatula");
    tap("hitPlace");
    EXPECT_TRUE(l.m.flying());
    EXPECT_EQ(bar(), before - c.cost);
    EXPECT_EQ(l.m.waitingTime, 0);
    EXPECT_EQ(l.m.waitingTime1, 0);
    rt_.ticks(30);
    EXPECT_TRUE(level()->m.find("spatula")->visible());
  }
}

TEST_F(PosylaLevel2, TheEggBowlGivesEggsUntilTheThirdThenItself) {
  startLevel();
  Step2_Posyla& l = *level();
  rt_.ticks(20);
  tap("eggBowl");
  EXPECT_TRUE(l.m.carrying("Degg"));
  EXPECT_EQ(clip("eggBowl")->currentFrame(), 2);
  tap("hitPlace");
  rt_.ticks(30);
  EXPECT_EQ(clip("eggBowl")->currentFrame(), 1) << "a fly-back steps it back";
  l.isEggClkd = true;
  tap("eggBowl");
  EXPECT_TRUE(l.m.carrying("DeggBowl"));
  EXPECT_FALSE(level()->m.find("eggBowl")->visible());
  tap("hitPlace");
  rt_.ticks(30);
  EXPECT_TRUE(level()->m.find("eggBowl")->visible());
  EXPECT_EQ(clip("eggBowl")->currentFrame(), 1);
}

TEST_F(PosylaLevel2, DoorsToggleAndTheSecondShutsTheFirstSilently) {
  startLevel();
  tap("door1");
  EXPECT_EQ(clip("door1")->currentFrame(), 2);
  play("expect sound.Posyla.SOUND_DOOROPEN.playing == true\n");
  tap("door2");
  EXPECT_EQ(clip("door2")->currentFrame(), 2);
  EXPECT_EQ(clip("door1")->currentFrame(), 1);
  play("expect sound.Posyla.SOUND_DOORCLOSE.playing == false\n");
  tap("door2");
  EXPECT_EQ(clip("door2")->currentFrame(), 1);
  play("expect sound.Posyla.SOUND_DOORCLOSE.playing == true\n");
  // The fridge opens only for its demands.
  tap("fridgeDoor");
  EXPECT_EQ(clip("fridgeDoor")->currentFrame(), 1);
}

// The clock running out during a happy phase loses the level, as it does
// during the final laugh.
TEST_F(PosylaLevel2, TheClockRunningOutDuringTheHandshakeLoses) {
  startLevel();
  Step2_Posyla& l = *level();
  l.m.gameScore = 4100;
  l.shakeDone();
  l.m.levelTime = 1;
  l.m.tempTime = 10;
  rt_.ticks(15);
  EXPECT_FALSE(game->container);
  play(
      "expect exists **.@YouLose_Posyla\n"
      "expect state.Posyla.totalScore2 == 4100\n");
}

// Dad's two carries that go where no other demand goes: the hand points at
// his place for the egg bowl, and at the tin's place below the oven, where the
// level moves it, for the baked cake.
TEST_F(PosylaLevel2, TheHandPointsWhereDadsCarriedBowlAndCakeGo) {
  startLevel();
  Step2_Posyla& l = *level();
  rt_.ticks(20);
  struct Case {
    const char* demand;
    const char* tap;
    const char* carried;
    int handFrame;
  };
  const Case cases[] = {{"wantEggBowl", "bowlStart", "Dbowl", 24},
                        {"takeCakeOut", "oven.hitOven", "DpotT", 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.demand);
    l.m.requestDad(c.demand);
    rt_.ticks(30);
    ASSERT_TRUE(l.m.dadCanAct());
    l.m.find(c.tap)->setVisible(true);  // on the table by then
    tap(c.tap);
    EXPECT_TRUE(l.m.carrying(c.carried));
    EXPECT_EQ(clip("hand1")->currentFrame(), c.handFrame);
    l.m.removeDragObject();
  }
}

}  // namespace
