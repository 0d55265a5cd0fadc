// Posyla's level 4 played headless from its tutorial: its rating at the
// level-up (the same bands and figures as the other levels, so that a quick
// finish improves the win screen's face), the clock running out, the drawn
// orders, what a wrong drop costs, and its pause.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame_fixture.h"
#include "frame_tables.h"
#include "games/posyla/Container_Posyla.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/levels/Step4_Posyla.h"

namespace {

using posyla::Posyla;
using posyla::Step4_Posyla;
using SC = posyla::SoundController_Posyla;

bool sounding(int id) {
  return Posyla::soundController->sounds[static_cast<std::size_t>(id)]->_channel != nullptr;
}

class PosylaLevel4 : public frame_test::GameFrame<frame_test::PosylaTable> {
 protected:
  void startLevel() {
    if (game) {
      game->removeFromParent();
      game.reset();
      frame_test::PosylaTable::resetState();
    }
    start();
    Posyla::currentLevel = 4;
    play("tap **.BtnPlay\ntap **.btnStart\n");
    ASSERT_TRUE(level());
  }
  Step4_Posyla* level() const {
    return game && game->container ? dynamic_cast<Step4_Posyla*>(game->container->step.get())
                                   : nullptr;
  }
  engine::MovieClip* clip(const std::string& path) const { return level()->clip(path); }
  void tap(const std::string& name) { play("tap **.@Step4_Posyla." + name + "\n"); }
  int bar() const { return level()->clip("gameBar")->currentFrame(); }
};

// More than 30 s left rates 1 (the best, as in levels 1 to 3), 16 to 30 s 2,
// 15 s or fewer 3; the smiley shows the same frame. Four best ratings give
// the win screen's best face.
TEST_F(PosylaLevel4, TheLevelUpRatesAsTheOtherLevelsDo) {
  struct Case {
    int seconds;
    int star;
    const char* bonus;
  };
  const Case cases[] = {{31, 1, "310"}, {30, 2, "300"}, {16, 2, "160"}, {15, 3, "150"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    startLevel();
    Step4_Posyla& l = *level();
    Posyla::starCount = 3;  // levels 1 to 3 at their best
    l.gameScore = 1800;
    l.levelTime = c.seconds;
    l.ShowLevelUp();
    EXPECT_EQ(Posyla::star, c.star);
    EXPECT_EQ(clip("levelUp.scoreBox.mySmiley")->currentFrame(), c.star);
    EXPECT_EQ(l.text("levelUp.scoreBox.happyScore")->text(), c.bonus);
    play(
        "tap **.@Step4_Posyla.levelUp.btnNext\nexpect exists **.@Step4_Posyla\n"
        "until **.@Step4_Posyla.levelUp.label == \"endLevel\" within 20\n"
        "tap **.@Step4_Posyla.levelUp.btnNext\nexpect exists **.@YouWin_Posyla\n");
    EXPECT_EQ(Posyla::totalScore4, 1800 + c.seconds * 10);
    const int face = c.star == 1 ? 1 : 2;
    play("expect **.@YouWin_Posyla.mySmiley.frame == " + std::to_string(face) + "\n");
  }
}

TEST_F(PosylaLevel4, TheClockRunningOut) {
  // With no tap: the lose screen on tick 4500, with the bare score.
  startLevel();
  rt_.ticks(4499);
  ASSERT_TRUE(level());
  EXPECT_EQ(level()->text("txtTime")->text(), "00:01");
  rt_.tick();
  EXPECT_FALSE(game->container);
  play("expect exists **.@YouLose_Posyla\nexpect state.Posyla.totalScore4 == 0\n");

  // With the child happy the goal counts: the panel, bonus 0, rating 3.
  startLevel();
  Step4_Posyla& l = *level();
  l.to("tabletovi", "happy");
  l.levelTime = 1;
  l.tempTime = 20;
  rt_.ticks(5);
  ASSERT_TRUE(level());
  EXPECT_EQ(Posyla::star, 3);
  EXPECT_EQ(l.text("levelUp.scoreBox.happyScore")->text(), "0");
  EXPECT_TRUE(Posyla::isLevelUp);
  rt_.ticks(100);
  EXPECT_EQ(Posyla::starCount, 3) << "the level-up runs once";
}

// Both seatings are drawn before either trophy, each pool in a drawn order.
TEST_F(PosylaLevel4, BothSeatingsComeBeforeEitherTrophy) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    startLevel();
    rt_.random().seed(seed);
    Step4_Posyla& l = *level();
    std::vector<std::string> drawn;
    l.busy = false;
    l.orderTime = 0;
    for (int i = 0; i < 4; ++i) {
      rt_.tick();
      drawn.push_back(l.currentDemand);
      EXPECT_TRUE(l.busy);
      l.busy = false;
      l.orderTime = 0;
    }
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_TRUE((drawn[0] == "h_mtable" && drawn[1] == "h_table") ||
                (drawn[0] == "h_table" && drawn[1] == "h_mtable"));
    EXPECT_TRUE((drawn[2] == "h_mtroffy" && drawn[3] == "h_gtroffy") ||
                (drawn[2] == "h_gtroffy" && drawn[3] == "h_mtroffy"));
  }
}

// A trophy picked with no bubble asking for it flies home; it costs 2 bar
// frames and a mood step for each open demand.
TEST_F(PosylaLevel4, AWrongDropCostsTwoFramesPerOpenDemand) {
  startLevel();
  Step4_Posyla& l = *level();
  rt_.ticks(2);  // the first bubble has opened
  clip("gameBar")->gotoAndStop(50);
  struct Case {
    bool child, dad;
    int cost;
  };
  const Case cases[] = {{false, false, 0}, {true, false, 2}, {false, true, 2}, {true, true, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cost);
    l.toviHintCalled = c.child;
    l.dadHintCalled = c.dad;
    const int before = bar();
    tap("mtroffy");
    ASSERT_TRUE(l.dragObject && l.dragObject->name() == "Dmtroffy");
    EXPECT_EQ(clip("mtroffy")->currentFrame(), 2);
    rt_.tick();  // the cursor hand is back
    tap("placebedtovi");
    EXPECT_TRUE(l.flying());
    EXPECT_EQ(bar(), before - c.cost);
    rt_.ticks(30);
    EXPECT_FALSE(l.dragObject);
    EXPECT_EQ(clip("mtroffy")->currentFrame(), 1);
  }
}

TEST_F(PosylaLevel4, PauseHidesTheHandAndIsRefusedWhileCarrying) {
  startLevel();
  Step4_Posyla& l = *level();
  rt_.ticks(2);
  tap("gtroffy");
  ASSERT_TRUE(l.dragObject);
  rt_.tick();
  tap("btnPause");
  EXPECT_FALSE(Posyla::Paused) << "the button takes no taps while a copy is carried";
  rt_.ticks(30);
  ASSERT_FALSE(l.dragObject);
  rt_.tick();
  tap("btnPause");
  EXPECT_TRUE(Posyla::Paused);
  EXPECT_FALSE(level()->find("bighand")->visible());
  EXPECT_EQ(clip("btnPause")->currentFrame(), 2);
  const int seconds = l.levelTime, tempTime = l.tempTime;
  rt_.ticks(50);
  EXPECT_EQ(l.levelTime, seconds);
  EXPECT_EQ(l.tempTime, tempTime);
}

// The family's rigs stop a laugh as they enter some frames: each its own,
// but granny at the table stops dad's on her frame 9.
TEST_F(PosylaLevel4, TheFamilysRigsStopTheirLaughsOnTheirFrames) {
  startLevel();
  const struct {
    const char* rig;
    int frame;
    int stopped;
    int kept;
  } rows[] = {
      {"standgranny", 1, SC::SOUND_GRANNYLAUGH, SC::SOUND_DADLAUGH},
      {"tablegranny", 1, SC::SOUND_GRANNYLAUGH, SC::SOUND_DADLAUGH},
      {"tablegranny", 9, SC::SOUND_DADLAUGH, SC::SOUND_GRANNYLAUGH},
      {"doordad", 1, SC::SOUND_DADLAUGH, SC::SOUND_MOMLAUGH},
      {"tablemom", 1, SC::SOUND_MOMLAUGH, SC::SOUND_DADLAUGH},
      {"tablemom", 6, SC::SOUND_MOMLAUGH, SC::SOUND_GRANNYLAUGH},
  };
  for (const auto& r : rows) {
    clip(r.rig)->gotoAndStop(2);
    Posyla::soundController->playSound(r.stopped);
    Posyla::soundController->playSound(r.kept);
    clip(r.rig)->gotoAndStop(r.frame);
    EXPECT_FALSE(sounding(r.stopped)) << r.rig << " frame " << r.frame;
    EXPECT_TRUE(sounding(r.kept)) << r.rig << " frame " << r.frame;
    EXPECT_EQ(clip(r.rig)->currentFrame(), r.frame);
  }
}

// The child's wish at the table: she talks, falls silent and turns to the
// baby brother while dad's wish goes on.
TEST_F(PosylaLevel4, TheChildsWishAtTheTableEndsLookingAtTheBabyBrother) {
  startLevel();
  clip("tabletovi")->gotoAndStop("talk");
  rt_.ticks(3);
  EXPECT_TRUE(sounding(SC::SOUND_TOVITALK)) << "frame 4";
  rt_.ticks(27);
  EXPECT_EQ(clip("tabletovi")->currentLabel(), "talk");
  EXPECT_FALSE(sounding(SC::SOUND_TOVITALK)) << "frame 29";
  rt_.ticks(1);
  EXPECT_EQ(clip("tabletovi")->currentLabel(), "looknillo") << "frame 32";
}

}  // namespace
