// Haybell's morning level at its edges: what a wrong drop costs and when,
// the impatience ladder's timing, the comb race, the pause, and the faults
// of counters and delays that could stall the level.

#include <string>

#include "haybell_level1_fixture.h"

namespace haybell_test {
namespace {

using haybell::machinery::Asker;

// Seed 2 asks for the magazine first.
constexpr std::uint64_t kMagazineFirst = 2;

// A wrong drop costs 2 bar frames and one rung for each asker whose request
// is live and armed, and nothing before the bubble has opened.
TEST_F(HaybellLevel1, WrongDropCostsOnlyArmedLiveRequests) {
  struct Row {
    const char* what;
    bool childLive;
    bool uncleLive;
    bool armed;
    int barBefore;
    int barAfter;
    const char* uncleAfter;
  };
  const Row rows[] = {
      {"not yet armed", false, true, false, 10, 10, "normal"},
      {"the uncle armed", false, true, true, 10, 8, "tense"},
      {"never below frame 1", false, true, true, 2, 1, "tense"},
      {"both armed", true, true, true, 10, 6, "tense"},
      {"nobody waits", false, false, true, 10, 10, "normal"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Haybell::resetState();
    if (game) game->removeFromParent();
    game.reset();
    startLevel1(kMagazineFirst);
    rt_.ticks(30);
    ASSERT_EQ(key(), "magazine_u");
    if (row.armed) {
      ASSERT_TRUE(untilCanAct(false));
    }
    auto& m = level()->m;
    m.isWaitingH = !row.childLive;
    m.isWaitingU = !row.uncleLive;
    clip("gameBar").gotoAndStop(row.barBefore);
    tap("comb");
    ASSERT_TRUE(m.dragObject);
    tapAt(420, 200);  // nothing there wants the comb
    EXPECT_TRUE(m.flying());
    EXPECT_EQ(clip("gameBar").currentFrame(), row.barAfter);
    EXPECT_EQ(clip("uncle1").currentLabel(), row.uncleAfter);
    EXPECT_EQ(clip("baby1").currentLabel(), row.childLive ? "watch" : "normal");
    // Taps during the flight are ignored; at its end the comb is home.
    tap("milk");
    EXPECT_EQ(m.dragObject->name(), "Dcomb");
    rt_.ticks(40);
    EXPECT_FALSE(m.dragObject);
    EXPECT_TRUE(level()->m.find("comb")->visible());
    EXPECT_DOUBLE_EQ(level()->m.find("Dcomb")->x(), -300);
  }
}

// The first step comes on the 151st tick counted from the request, the next
// 150 ticks later.
TEST_F(HaybellLevel1, LadderStepsOnThe151stTickAndEvery150After) {
  startLevel1(1);
  rt_.ticks(30);
  ASSERT_EQ(key(), "doll_h");
  rt_.ticks(149);  // the request's tick was the first counted
  EXPECT_EQ(clip("baby1").currentLabel(), "normal");
  rt_.tick();
  EXPECT_EQ(clip("baby1").currentLabel(), "watch");
  rt_.ticks(149);
  EXPECT_EQ(clip("baby1").currentLabel(), "watch");
  rt_.tick();
  EXPECT_EQ(clip("baby1").currentLabel(), "tense");
  // Sobbing and crying alternate, each stopping the other's sound.
  rt_.ticks(300);
  EXPECT_EQ(clip("baby1").currentLabel(), "cry");
  rt_.ticks(150);
  EXPECT_EQ(clip("baby1").currentLabel(), "sob");
}

// The comb race: whichever loop counts out first makes the uncle ask for the
// jug. Either way the coffee ends after 3 passes and the doll's milk after 2
// counted passes, whatever count the race left behind.
TEST_F(HaybellLevel1, BothCombRaceOutcomesLeadOnToCoffeeAndMilk) {
  for (const bool readingWins : {true, false}) {
    SCOPED_TRACE(readingWins ? "the reading wins" : "the combing wins");
    Haybell::resetState();
    if (game) game->removeFromParent();
    game.reset();
    startLevel1(kMagazineFirst);
    playTo("comb_h");
    ASSERT_EQ(key(), "comb_h");
    // The reading loop counts on its frame 17 of 30; the combing on its 33rd
    // of 40. Dropped just after the reader's count, the comb wins.
    auto* reading = level()->m.clip("uncle1.anim");
    ASSERT_TRUE(reading);
    ASSERT_TRUE(until([&] { return reading->currentFrame() == (readingWins ? 14 : 18); }, 40));
    tap("comb");
    tap("baby1");
    ASSERT_EQ(clip("baby1").currentLabel(), "comb_loop");
    ASSERT_TRUE(until([&] { return key() == "jug_u"; }, 200));
    EXPECT_EQ(level()->m.find("magazine")->visible(), readingWins);
    if (readingWins)
      EXPECT_GT(level()->loopCnt1, 0) << "the combing left a count";
    else
      EXPECT_GT(level()->drinkCnt, 0) << "the reading left a count";
    // A larger leftover still cannot keep the loops from ending.
    level()->loopCnt1 = 7;
    level()->drinkCnt = 9;
    answer("jug_u");
    answer("cup_u");
    // Three passes of the 40-frame coffee loop, counted from its start.
    ASSERT_EQ(clip("uncle1").currentLabel(), "coffee");
    int ticks = 0;
    ASSERT_TRUE(until(
        [&] {
          ++ticks;
          return clip("uncle1").currentLabel() == "talk_look";
        },
        400));
    EXPECT_EQ(ticks - 1, 120);
    answer("milk_h");
    // The milk loop counts only while the uncle eats his omelette.
    rt_.ticks(60);
    EXPECT_EQ(clip("baby1").currentLabel(), "milk");
    EXPECT_EQ(level()->loopCnt1, 0);
    answer("omlet_u");
    ASSERT_TRUE(until([&] { return key() == "crib_h"; }, 100));
    EXPECT_EQ(clip("baby1").currentLabel(), "normal_doll1");
  }
}

// The doll's copy: the crib takes no tap before its bubble is open; picked,
// a wrong drop flies the doll to the corner and the crib shows it again.
TEST_F(HaybellLevel1, TheDollFliesToTheCornerAndTheCribShowsItAgain) {
  startLevel1(1);
  rt_.ticks(31);
  ASSERT_EQ(key(), "doll_h");
  tap("crib");
  EXPECT_FALSE(level()->m.dragObject) << "the bubble has not opened";
  ASSERT_TRUE(untilCanAct(true));
  tap("crib");
  ASSERT_TRUE(level()->m.dragObject);
  EXPECT_EQ(clip("crib").currentFrame(), 2);
  EXPECT_EQ(clip("hand").currentFrame(), 1);
  tapAt(420, 200);
  rt_.ticks(40);
  EXPECT_FALSE(level()->m.dragObject);
  EXPECT_EQ(clip("crib").currentFrame(), 1);
  EXPECT_EQ(clip("hand").currentLabel(), "pick_doll");
  EXPECT_EQ(clip("baby1").currentLabel(), "watch") << "one rung for the wrong drop";
}

// While a copy is carried the pause button is refused and counts as a drop
// there: a wrong one, so the copy flies home.
TEST_F(HaybellLevel1, PauseWhileCarryingIsAWrongDrop) {
  startLevel1(1);
  rt_.ticks(30);
  tap("milk");
  ASSERT_TRUE(level()->m.dragObject);
  tap("btnPause");
  EXPECT_FALSE(Haybell::Paused);
  EXPECT_TRUE(level()->m.flying());
  rt_.ticks(40);
  EXPECT_FALSE(level()->m.dragObject);
  tap("btnPause");
  EXPECT_TRUE(Haybell::Paused);
  EXPECT_EQ(clip("btnPause").currentFrame(), 2);
}

// A pause holds the clock, the delays and the ladders; the clips and their
// callbacks run on.
TEST_F(HaybellLevel1, APauseHoldsClockDelaysAndLaddersButNotTheClips) {
  startLevel1(kMagazineFirst);
  rt_.ticks(30);
  ASSERT_EQ(key(), "magazine_u");
  answer("magazine_u");
  ASSERT_EQ(clip("uncle1").currentLabel(), "magazine");
  ASSERT_TRUE(until([&] { return key() == "doll_h"; }, 5));
  level()->isCan1.start();
  level()->m.responseTimeH = 150;
  const int levelTime = level()->m.levelTime, tempTime = level()->m.tempTime;
  auto* reading = level()->m.clip("uncle1.anim");
  ASSERT_TRUE(reading);
  const int frame = reading->currentFrame();
  tap("btnPause");
  ASSERT_TRUE(Haybell::Paused);
  rt_.ticks(20);
  EXPECT_EQ(level()->m.levelTime, levelTime);
  EXPECT_EQ(level()->m.tempTime, tempTime);
  EXPECT_TRUE(level()->isCan1.on);
  EXPECT_EQ(level()->isCan1.cnt, 0);
  EXPECT_EQ(clip("baby1").currentLabel(), "normal");
  EXPECT_NE(reading->currentFrame(), frame) << "the uncle reads on";
  game->unpauseGame();
  rt_.tick();
  EXPECT_EQ(clip("baby1").currentLabel(), "watch");
}

// Delays that run at the same time each count their own ticks and fire.
TEST_F(HaybellLevel1, TwoDelaysAtOnceBothFire) {
  startLevel1(1);
  level()->isCan1.start();
  rt_.ticks(5);
  level()->isCan3.start();
  rt_.ticks(10);
  EXPECT_EQ(clip("baby1").currentLabel(), "talk") << "isCan1 after 15 ticks";
  EXPECT_TRUE(level()->isCan3.on);
  rt_.ticks(5);
  EXPECT_FALSE(level()->isCan3.on);
  EXPECT_EQ(clip("uncle1").currentLabel(), "u_play") << "isCan3 after its own 15";
}

// A level end that arrives twice rates the level once.
TEST_F(HaybellLevel1, ALevelEndThatComesTwiceRatesOnce) {
  startLevel1(1);
  rt_.ticks(40);
  level()->m.gameEnd();
  level()->m.gameEnd();
  level()->isCan6.start();
  rt_.ticks(25);
  EXPECT_EQ(Haybell::starCount, 1);
  EXPECT_EQ(Haybell::star, 1);
  EXPECT_TRUE(level()->m.levelPop);
}

// The go button takes no tap before its frame 6, and while it plays the
// clock stands still.
TEST_F(HaybellLevel1, TheGoButtonWaitsForItsFrame6AndHoldsTheClock) {
  startLevel1(1);
  playTo("hat_h");
  answer("hat_h");
  ASSERT_TRUE(until([&] { return clip("btnGo").currentFrame() > 1; }, 300));
  const std::string clock = text("txtTime");
  tap("btnGo");
  EXPECT_EQ(level()->currentFrame(), 1);
  ASSERT_TRUE(until([&] { return clip("btnGo").currentFrame() == 6; }, 10));
  EXPECT_EQ(clip("hand").currentLabel(), "btn_go");
  rt_.ticks(200);
  EXPECT_EQ(text("txtTime"), clock);
  const std::string label = clip("baby4").currentLabel();
  EXPECT_TRUE(label == "normal_hat" || label == "watch_hat") << label;
  tap("btnGo");
  rt_.tick();
  EXPECT_GT(level()->currentFrame(), 1);
}

}  // namespace
}  // namespace haybell_test
