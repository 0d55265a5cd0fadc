// Posyla's level 1 played headless from its tutorial: the ticks of its first
// request and ladder, pause, the two home orders, wrong drops and their
// fly-back, the rating at the level-up, the clock running out, and the clips'
// call-backs acting only on their own level.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/display/Stage.h"
#include "frame_fixture.h"
#include "frame_tables.h"
#include "games/posyla/Container_Posyla.h"
#include "games/posyla/HostHooks.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/levels/Step1_Posyla.h"

namespace {

using posyla::Posyla;
using posyla::Step1_Posyla;
using SC = posyla::SoundController_Posyla;

// A host that offers the popup the panel asks for.
class PopupHost : public frame_test::TrackingHost, public posyla::PopupHost {
 public:
  void showPopup() override { ++popups; }
  int popups = 0;
};

class PosylaLevel1 : public frame_test::GameFrame<frame_test::PosylaTable> {
 protected:
  void startLevel(const std::shared_ptr<engine::DisplayObjectContainer>& host = nullptr) {
    start(host);
    play("tap **.BtnPlay\ntap **.btnStart\n");
    ASSERT_TRUE(level());
  }
  Step1_Posyla* level() const {
    return game->container ? dynamic_cast<Step1_Posyla*>(game->container->step.get()) : nullptr;
  }
  engine::MovieClip* clip(const std::string& path) const { return level()->m.clip(path); }
  void tap(const std::string& name) { play("tap **.@Step1_Posyla." + name + "\n"); }
  // Ticks until the child's (or the dad's) bubble may be answered.
  void untilCanAct(const char* bubble = "bubble") {
    play(std::string("until **.@Step1_Posyla.") + bubble + ".label == \"canAct\" within 900\n");
  }
  int bar() const { return level()->m.clip("gameBar")->currentFrame(); }
};

TEST_F(PosylaLevel1, TheFirstRequestAndTheLadderKeepTheirTicksThroughAPause) {
  startLevel();
  Step1_Posyla& l = *level();
  EXPECT_EQ(level()->m.text("txtTime")->text(), "05:00");
  rt_.ticks(9);
  EXPECT_EQ(l.m.nextAction, "");
  rt_.tick();
  EXPECT_EQ(l.m.nextAction, "wantChair") << "tick 10";
  rt_.ticks(3);
  EXPECT_EQ(clip("bubble")->currentFrame(), 1);
  rt_.tick();
  EXPECT_EQ(clip("bubble")->currentFrame(), 2) << "tick 14";
  rt_.tick();
  EXPECT_EQ(clip("bubble")->currentLabel(), "canAct") << "tick 15";
  EXPECT_FALSE(l.m.isWaiting);
  rt_.ticks(60);
  EXPECT_EQ(clip("baby")->currentLabel(), "normal");
  rt_.tick();
  EXPECT_EQ(clip("baby")->currentLabel(), "watch") << "tick 76";

  // Paused at tick 100 for 200 ticks: the clock and the ladder stand still.
  rt_.ticks(24);
  const int seconds = l.m.levelTime, tempTime = l.m.tempTime, waiting = l.m.waitingTime;
  tap("btnPause");
  ASSERT_TRUE(Posyla::Paused);
  rt_.ticks(200);
  EXPECT_EQ(l.m.levelTime, seconds);
  EXPECT_EQ(l.m.tempTime, tempTime);
  EXPECT_EQ(l.m.waitingTime, waiting);
  EXPECT_EQ(clip("baby")->currentLabel(), "watch");
  EXPECT_EQ(level()->m.find("bigHand")->x(), -500);
  EXPECT_EQ(clip("btnPause")->currentFrame(), 2);
  play("tap **.@PauseScreen_Posyla.btnPlay\n");
  // The next step comes 60 ticks after the last one, counting played ticks.
  rt_.ticks(35);
  EXPECT_EQ(clip("baby")->currentLabel(), "watch");
  rt_.tick();
  EXPECT_EQ(clip("baby")->currentLabel(), "tense");
  EXPECT_EQ(clip("btnPause")->currentFrame(), 1);
}

TEST_F(PosylaLevel1, BothHomeOrdersReachTheWardrobe) {
  // Seeds 1 and 2 draw "openDoor" and "pickMe1" first.
  for (std::uint64_t seed : {1u, 2u}) {
    SCOPED_TRACE(seed);
    startLevel();
    rt_.random().seed(seed);
    Step1_Posyla& l = *level();
    untilCanAct();
    tap("baby");
    tap("hitChair");
    std::string first;
    for (int step = 0; step < 12 && l.m.nextAction != "openWard"; ++step) {
      untilCanAct();
      const std::string key = l.m.nextAction;
      if (first.empty()) first = key;
      const bool onChair = l.m.currentBaby == clip("baby1");
      if (key == "openDoor") {
        tap("door");
      } else if (key == "pickMe") {
        tap(onChair ? "hitChair" : "baby3");
        tap("hitPlace1");
      } else if (key == "scanDress") {
        tap("baby2");
      } else if (key == "pickMe1") {
        tap(onChair ? "hitChair" : "baby2");
        tap("hitPlace2");
      } else if (key == "openDrawer") {
        tap("hitDrawer");
      } else if (key == "closeDrawer") {
        tap("hitDrawer1");
      } else if (key == "pickMe2") {
        tap(l.m.currentBaby == clip("baby2") ? "baby2" : "baby3");
        tap("hitPlace2");
      } else {
        FAIL() << "unexpected request " << key;
      }
    }
    EXPECT_EQ(first, seed == 1 ? "openDoor" : "pickMe1");
    EXPECT_EQ(l.m.nextAction, "openWard");
    EXPECT_EQ(l.m.gameScore, 800);
    EXPECT_TRUE(l.arr3.empty());
    EXPECT_EQ(clip("door")->currentFrame(), 1) << "the door is shut behind her";
    EXPECT_EQ(level()->m.find("hitChair")->x(), -500) << "the chair is left behind";
    game->removeFromParent();
    game.reset();
    frame_test::PosylaTable::resetState();
  }
}

// A decoy dropped: no cost before any slot is armed, 2 bar frames and a mood
// step once the child's is; the copy flies home in 0.4 s, taps lost meanwhile.
TEST_F(PosylaLevel1, AWrongDropFliesHomeAndCostsOnlyWhileASlotIsArmed) {
  startLevel();
  Step1_Posyla& l = *level();
  clip("gameBar")->gotoAndStop(50);
  struct Case {
    int ticksBefore;  // ticks played before the pick
    int cost;         // bar frames lost
    const char* mood;
  };
  const Case cases[] = {{5, 0, "normal"}, {20, 2, "tense"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticksBefore);
    rt_.ticks(c.ticksBefore);
    const int before = bar();
    tap("doll");
    ASSERT_TRUE(l.m.carrying("Ddoll"));
    EXPECT_FALSE(level()->m.find("doll")->visible());
    tap("hitSofa");  // no demand there: a wrong drop
    EXPECT_TRUE(l.m.flying());
    EXPECT_EQ(bar(), before - c.cost);
    EXPECT_EQ(clip("baby")->currentLabel(), c.mood);
    tap("plane");  // lost while the copy flies
    EXPECT_FALSE(l.m.carrying("Dplane"));
    rt_.ticks(30);  // 0.5 s
    EXPECT_FALSE(l.m.flying());
    EXPECT_FALSE(l.m.dragObject);
    EXPECT_TRUE(level()->m.find("doll")->visible());
    EXPECT_EQ(level()->m.find("Ddoll")->x(), -300);
  }
}

TEST_F(PosylaLevel1, PauseIsRefusedWhileCarryingAndWhileThePanelIsUp) {
  startLevel();
  Step1_Posyla& l = *level();
  tap("pillow");
  ASSERT_TRUE(l.m.carrying("Dpillow"));
  tap("btnPause");
  EXPECT_FALSE(Posyla::Paused);
  EXPECT_TRUE(l.m.flying()) << "the tap on the button counts as a drop";
  rt_.ticks(30);
  l.m.finalLaugh();
  tap("btnPause");
  EXPECT_FALSE(Posyla::Paused);
  EXPECT_FALSE(shown(game->pauseScreen));
}

// The rating at the level-up by the seconds left, and Next only once the
// panel rests at "endLevel".
TEST_F(PosylaLevel1, TheLevelUpRatesTheSecondsLeft) {
  struct Case {
    int seconds;
    int star;
    const char* bonus;
  };
  const Case cases[] = {{31, 1, "310"}, {30, 2, "300"}, {16, 2, "160"}, {15, 3, "150"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    auto host = engine::make<PopupHost>();
    startLevel(host);
    Step1_Posyla& l = *level();
    l.m.gameScore = 3300;
    l.m.levelTime = c.seconds;
    l.m.finalLaugh();
    EXPECT_EQ(Posyla::star, c.star);
    EXPECT_EQ(Posyla::starCount, c.star);
    EXPECT_EQ(Posyla::totalScore1, 3300 + c.seconds * 10);
    EXPECT_TRUE(Posyla::isLevelUp);
    EXPECT_EQ(host->popups, 1) << "asked for as the panel enters its frame 2";
    rt_.tick();
    EXPECT_EQ(l.m.text("levelUp.scoreBox.happyScore")->text(), c.bonus);
    EXPECT_EQ(l.m.text("levelUp.scoreBox.levelScore")->text(), "3300");
    EXPECT_EQ(clip("levelUp.scoreBox.mySmiley")->currentFrame(), c.star);
    rt_.ticks(10);
    play("tap **.@Step1_Posyla.levelUp.btnNext\nexpect exists **.@Step1_Posyla\n");
    rt_.ticks(2);
    EXPECT_EQ(clip("levelUp")->currentLabel(), "endLevel");
    play("tap **.@Step1_Posyla.levelUp.btnNext\nexpect **.@Tutorial_Posyla.frame == 2\n");
    EXPECT_FALSE(Posyla::isLevelUp);
    EXPECT_EQ(host->popups, 1);
    EXPECT_EQ(host->reports, (std::vector<std::string>{"2"}));
    game->removeFromParent();
    game.reset();
    frame_test::PosylaTable::resetState();
  }
}

TEST_F(PosylaLevel1, TheClockRunningOutLosesWithTheBareScore) {
  startLevel();
  rt_.ticks(7499);
  ASSERT_TRUE(level());
  EXPECT_EQ(level()->m.text("txtTime")->text(), "00:01");
  rt_.tick();
  EXPECT_FALSE(game->container);
  play(
      "expect exists **.@YouLose_Posyla\n"
      "expect **.@YouLose_Posyla.mySmiley.frame == 4\n"
      "expect state.Posyla.totalScore1 == 0\n");
}

TEST_F(PosylaLevel1, TheClockRunningOutDuringTheFinalLaughLoses) {
  startLevel();
  Step1_Posyla& l = *level();
  l.gotoAndStop(12);  // the mall
  l.m.gameScore = 3300;
  l.fiveDone();
  l.m.levelTime = 1;
  l.m.tempTime = 10;
  rt_.ticks(15);
  EXPECT_FALSE(game->container);
  play(
      "expect exists **.@YouLose_Posyla\n"
      "expect state.Posyla.totalScore1 == 3300\n"
      "expect state.Posyla.starCount == 0\n");
}

TEST_F(PosylaLevel1, TheClockRunningOutDuringAFlyBackReachesTheLoseScreen) {
  startLevel();
  Step1_Posyla& l = *level();
  tap("doll");
  tap("hitSofa");
  ASSERT_TRUE(l.m.flying());
  l.m.levelTime = 1;
  l.m.tempTime = 24;
  rt_.tick();
  EXPECT_FALSE(game->container);
  rt_.ticks(40);  // the tween's end comes after the level has gone
  play("expect exists **.@YouLose_Posyla\n");
}

TEST_F(PosylaLevel1, CuesAreSilentOnceTheLevelHasEnded) {
  startLevel();
  Step1_Posyla& l = *level();
  l.playEffects("laugh");
  play("expect sound.Posyla.SOUND_LAUGH.playing == true\n");
  l.playEffects("stopLaugh");
  l.m.endGame = true;
  l.playEffects("laugh");
  play("expect sound.Posyla.SOUND_LAUGH.playing == false\n");
}

// A clip acts on its level only when that is level 1: outside one it stops
// and calls nothing; a counting clip started past its bound never calls.
// The child thinks on the chair in three clips, each label holding the next,
// and only the last one hands the level its next request.
TEST_F(PosylaLevel1, TheThinkingOnTheChairRunsItsThreeClipsBeforeTheNextRequest) {
  startLevel();
  Step1_Posyla& l = *level();
  clip("baby1")->gotoAndStop("thinkAnim");
  const struct {
    int ticks;
    const char* label;
  } steps[] = {{73, "thinkAnim"}, {1, "lookCupboard"}, {22, "lookCupboard"}, {1, "yesAnim"}};
  int at = 0;
  for (const auto& s : steps) {
    rt_.ticks(s.ticks);
    at += s.ticks;
    EXPECT_EQ(clip("baby1")->currentLabel(), s.label) << "tick " << at;
    EXPECT_TRUE(l.arr3.empty()) << "tick " << at;
  }
  play("until **.@Step1_Posyla.baby1.label == \"normal\" within 30\n");
  EXPECT_EQ(clip("baby1")->currentLabel(), "normal");
  EXPECT_EQ(l.arr3.size(), 1u) << "one of the two home orders is asked, the other waits";
}

TEST_F(PosylaLevel1, ClipsActOnlyOnTheirOwnLevel) {
  startLevel();
  Step1_Posyla& l = *level();
  auto loose = game->domain()->create<engine::MovieClip>("Babynormaldropcoin_56");
  ASSERT_TRUE(loose);
  rt_.stage().addChild(loose);
  rt_.ticks(60);
  EXPECT_FALSE(loose->isPlaying());
  EXPECT_EQ(loose->currentFrame(), 56);
  EXPECT_EQ(clip("dad")->currentLabel(), "blank") << "countDone was not called";
  loose->removeFromParent();

  l.m.loopCnt = 5;
  l.arr3 = {"pickMe1"};
  clip("baby2")->gotoAndStop("thinkAnim");
  rt_.ticks(200);
  EXPECT_EQ(clip("baby2")->currentLabel(), "thinkAnim");
  EXPECT_NE(l.m.nextAction, "pickMe1");
  l.m.loopCnt = 0;
  clip("baby2")->gotoAndStop("normal");
  clip("baby2")->gotoAndStop("thinkAnim");
  rt_.ticks(60);
  EXPECT_EQ(l.m.nextAction, "pickMe1") << "two passes from 0";
  EXPECT_EQ(l.m.loopCnt, 0);
}

}  // namespace
