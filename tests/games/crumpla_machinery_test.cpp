// The tea-party levels' machinery on a small fixture level: clock, the bar
// window, the bubble delay, the impatience ladder, wrong drops, the goal wait
// and the level-up panel; and the bedroom's lip wiping on the same fixture. Its
// level-up bonus and stars are in levels_ratings_test.cpp.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crumpla_machinery_rig.h"
#include "engine/code/Domain.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "games/crumpla/Crumpla.h"
#include "games/crumpla/levels/LipWiping.h"
#include "games/crumpla/levels/machinery/LevelMachinery.h"
#include "support/Headless.h"

namespace {

using crumpla::Crumpla;
using crumpla::machinery::LevelMachinery;
using crumpla::machinery::LevelParams;
using crumpla_machinery_test::CrumplaMachineryRig;

class CrumplaMachinery : public ::testing::Test, public CrumplaMachineryRig {};

TEST_F(CrumplaMachinery, ClockStartsFullAndTheFirstSecondEndsOnTick25) {
  for (const auto* p : {&crumpla::machinery::kLevel1Params, &crumpla::machinery::kLevel2Params,
                        &crumpla::machinery::kLevel3Params}) {
    start(*p);
    const std::string full = p->level == 1 ? "05:00" : "04:00";
    EXPECT_EQ(m_->text("txtTime")->text(), full);
    rt_.ticks(24);
    EXPECT_EQ(m_->text("txtTime")->text(), full);
    rt_.tick();
    EXPECT_EQ(m_->text("txtTime")->text(), p->level == 1 ? "04:59" : "03:59");
    level_->removeFromParent();
  }
}

// The first window after the start moves the bar on the ticks given; a second
// success inside it neither lengthens nor restarts it.
TEST_F(CrumplaMachinery, FirstBarWindowFramesAndASecondSuccessDoesNotLengthenIt) {
  const struct {
    const LevelParams* params;
    std::vector<int> moves;
  } cases[] = {{&crumpla::machinery::kLevel1Params, {1, 7, 13, 19}},
               {&crumpla::machinery::kLevel2Params, {1, 9, 17}},
               {&crumpla::machinery::kLevel3Params, {1, 6, 11, 16}}};
  for (const auto& c : cases) {
    start(*c.params);
    m_->responseTime = -10000;  // keep the ladder out of the way
    m_->updateScoreBar();
    std::vector<int> moves;
    for (int t = 1; t <= 40; ++t) {
      if (t == 5) m_->updateScoreBar();
      const int before = bar();
      rt_.tick();
      if (bar() != before) moves.push_back(t);
      if (t == 20) {
        EXPECT_FALSE(m_->barFilling);
        EXPECT_FALSE(Crumpla::babyHappy);
      }
    }
    EXPECT_EQ(moves, c.moves) << c.params->level;
    EXPECT_EQ(m_->gameScore, 200);
    level_->removeFromParent();
  }
}

TEST_F(CrumplaMachinery, BubbleOpensOnTheFifthTickAndActHintArmsTheLadder) {
  start(crumpla::machinery::kLevel1Params);
  m_->showHint("h_mom");
  rt_.ticks(4);
  EXPECT_FALSE(m_->clip("hint")->visible());
  rt_.tick();
  EXPECT_TRUE(m_->clip("hint")->visible());
  EXPECT_EQ(m_->clip("hint")->currentFrame(), 2);
  rt_.tick();
  EXPECT_EQ(m_->clip("hint")->currentLabel(), "end");
  m_->actHint();
  EXPECT_FALSE(m_->toviHintCalled) << "level 1 does not wait for mom's demands";
  EXPECT_EQ(m_->openHint(), "h_mom");
  m_->clip("hint.hint")->gotoAndStop("h_comb");
  m_->actHint();
  EXPECT_TRUE(m_->toviHintCalled);
}

// Steps on tick 61 and then every 60; without a waiting demand only "normal"
// and "watch" alternate, with one she climbs and then swings between
// "sobbing" and "cry" (level 2 does so without one too).
TEST_F(CrumplaMachinery, LadderStepsEverySixtyTicksByTheLevelsRows) {
  const struct {
    const LevelParams* params;
    bool waiting;
    const char* start;
    std::vector<std::string> steps;
  } cases[] = {
      {&crumpla::machinery::kLevel1Params, false, "normal", {"watch", "normal", "watch", "normal"}},
      {&crumpla::machinery::kLevel1Params,
       true,
       "normal",
       {"watch", "tense", "sobbing", "cry", "sobbing"}},
      {&crumpla::machinery::kLevel1Params, false, "tense", {"sobbing", "sobbing", "sobbing"}},
      {&crumpla::machinery::kLevel2Params, false, "tense", {"sobbing", "cry", "sobbing"}},
      {&crumpla::machinery::kLevel1Params, true, "shock", {"tense"}},
      {&crumpla::machinery::kLevel2Params, true, "lookdown", {"tense"}},
      {&crumpla::machinery::kLevel2Params, true, "shock", {"shock"}},
      {&crumpla::machinery::kLevel1Params, true, "normalcardb", {"watchcardb", "tensecardb"}},
      {&crumpla::machinery::kLevel2Params, true, "normalcardb", {"normalcardb"}},
      {&crumpla::machinery::kLevel1Params, false, "Expnormalcomb", {"Expnormalcomb"}},
      {&crumpla::machinery::kLevel1Params,
       true,
       "Expnormalcomb",
       {"Exptensecomb", "Expsobbingcomb", "Exptensecomb"}},
      {&crumpla::machinery::kLevel1Params, true, "happy", {"happy"}},
      {&crumpla::machinery::kLevel3Params, true, "lookatdog", {"tense"}},
      {&crumpla::machinery::kLevel3Params, false, "lookatdog", {"normal"}},
      {&crumpla::machinery::kLevel3Params, true, "lookcat1", {"Exptensecrown"}},
      {&crumpla::machinery::kLevel3Params, false, "lookcat1", {"lookcat1", "lookcat1"}},
      {&crumpla::machinery::kLevel2Params, true, "lookcat1", {"lookcat1"}},
  };
  for (const auto& c : cases) {
    start(*c.params);
    m_->toviHintCalled = c.waiting;
    m_->clip("tovi1")->gotoAndStop(c.start);
    rt_.ticks(60);
    EXPECT_EQ(baby(), c.start) << "no step before tick 61";
    std::vector<std::string> seen;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      rt_.ticks(i == 0 ? 1 : 60);
      seen.push_back(baby());
    }
    EXPECT_EQ(seen, c.steps) << c.params->level << " from " << c.start;
    level_->removeFromParent();
  }
}

// A wrong drop under a waiting demand flies the copy home, climbs one step
// and costs 2 bar frames (never below 1); without one it costs nothing; in
// level 2 the cost needs a ladder label.
TEST_F(CrumplaMachinery, WrongDropFliesHomeAndCostsOnlyUnderAWaitingDemand) {
  const struct {
    const LevelParams* params;
    bool waiting;
    const char* start;
    int barBefore;
    const char* after;
    int barAfter;
  } cases[] = {
      {&crumpla::machinery::kLevel1Params, true, "normal", 10, "tense", 8},
      {&crumpla::machinery::kLevel1Params, true, "watch", 2, "tense", 1},
      {&crumpla::machinery::kLevel1Params, false, "normal", 10, "normal", 10},
      {&crumpla::machinery::kLevel1Params, true, "blank", 10, "blank", 8},
      {&crumpla::machinery::kLevel2Params, true, "blank", 10, "blank", 10},
      {&crumpla::machinery::kLevel2Params, true, "cry", 10, "cry", 8},
      {&crumpla::machinery::kLevel1Params, true, "sobbing", 10, "cry", 8},
      {&crumpla::machinery::kLevel3Params, true, "lookatdog", 10, "tense", 8},
      {&crumpla::machinery::kLevel3Params, true, "lookcat1", 10, "Exptensecrown", 10},
      {&crumpla::machinery::kLevel3Params, true, "blank", 10, "blank", 10},
  };
  for (const auto& c : cases) {
    start(*c.params);
    m_->clip("gameBar")->gotoAndStop(c.barBefore);
    m_->clip("tovi1")->gotoAndStop(c.start);
    m_->toviHintCalled = c.waiting;
    m_->str = "comb";
    m_->attachDragObject();
    ASSERT_EQ(m_->carried(), "Dcomb");
    EXPECT_EQ(m_->clip("comb")->currentFrame(), 2);
    rt_.pointer().move(700, 50);
    m_->onDown("instance9");
    EXPECT_TRUE(m_->flying());
    EXPECT_EQ(baby(), c.after) << c.start;
    EXPECT_EQ(bar(), c.barAfter) << c.start;
    m_->onDown("comb");
    EXPECT_EQ(m_->carried(), "Dcomb") << "taps are refused while the copy flies";
    rt_.ticks(30);
    EXPECT_FALSE(m_->flying());
    EXPECT_EQ(m_->carried(), "");
    EXPECT_EQ(m_->clip("comb")->currentFrame(), 1);
    EXPECT_EQ(m_->find("Dcomb")->x(), -700) << c.start << " " << c.waiting;
    level_->removeFromParent();
  }
}

// The bedroom's tissue stays on the pointer, silently and without a ladder
// step, while the lips are asked for; under any other demand, or in another
// level, it flies home like any copy.
TEST_F(CrumplaMachinery, TissueStaysOnThePointerOnlyWhileTheLipsAreAskedFor) {
  const struct {
    const LevelParams* params;
    const char* hint;
    bool stays;
  } cases[] = {{&crumpla::machinery::kLevel3Params, "h_tissue", true},
               {&crumpla::machinery::kLevel3Params, "h_move", true},
               {&crumpla::machinery::kLevel3Params, "h_comb", false},
               {&crumpla::machinery::kLevel2Params, "h_move", false}};
  for (const auto& c : cases) {
    start(*c.params);
    m_->clip("hint.hint")->gotoAndStop(c.hint);
    m_->toviHintCalled = true;
    m_->str = "tissue";
    m_->attachDragObject();
    ASSERT_EQ(m_->carried(), "Dtissue");
    rt_.pointer().move(700, 50);
    m_->onDown("instance2");
    EXPECT_EQ(m_->flying(), !c.stays) << c.hint;
    EXPECT_EQ(baby(), c.stays ? "normal" : "tense") << c.hint;
    rt_.ticks(30);
    EXPECT_EQ(m_->carried(), c.stays ? "Dtissue" : "") << c.hint;
    level_->removeFromParent();
  }
}

// Every 150 ticks the first of the level's pets at rest starts to meow; a pet
// already meowing lets the next one have its turn.
TEST_F(CrumplaMachinery, PetsMeowEveryHundredFiftyTicksFirstRestingOneOnly) {
  const struct {
    const LevelParams* params;
    const char *cat, *cat1, *cat2;     // starting labels
    const char *cat_, *cat1_, *cat2_;  // after tick 151
  } cases[] = {
      {&crumpla::machinery::kLevel1Params, "normal", "normal", "normal", "meow", "normal",
       "normal"},
      {&crumpla::machinery::kLevel3Params, "normal", "normal", "normalcrown", "normal", "meow",
       "normalcrown"},
      {&crumpla::machinery::kLevel3Params, "normal", "meow", "normalcrown", "normal", "meow",
       "meowcrown"},
      {&crumpla::machinery::kLevel3Params, "normal", "meow", "normal", "normal", "meow", "normal"},
      {&crumpla::machinery::kLevel2Params, "normal", "normal", "normalcrown", "normal", "normal",
       "normalcrown"},
  };
  for (const auto& c : cases) {
    start(*c.params);
    m_->responseTime = -10000;  // keep the child's ladder out of the way
    m_->clip("cat")->gotoAndStop(c.cat);
    m_->clip("cat1")->gotoAndStop(c.cat1);
    m_->clip("cat2")->gotoAndStop(c.cat2);
    rt_.ticks(150);
    EXPECT_EQ(m_->clip("cat")->currentLabel(), c.cat) << "no meow before tick 151";
    EXPECT_EQ(m_->clip("cat1")->currentLabel(), c.cat1);
    EXPECT_EQ(m_->clip("cat2")->currentLabel(), c.cat2);
    rt_.tick();
    EXPECT_EQ(m_->clip("cat")->currentLabel(), c.cat_) << c.params->level;
    EXPECT_EQ(m_->clip("cat1")->currentLabel(), c.cat1_) << c.params->level << " " << c.cat1;
    EXPECT_EQ(m_->clip("cat2")->currentLabel(), c.cat2_) << c.params->level << " " << c.cat1;
    level_->removeFromParent();
  }
}

TEST_F(CrumplaMachinery, TheDroppingTapNeverPicksAndACopyWithoutHomeStays) {
  // A level whose drop table takes the comb while `on`.
  struct CombDrop : crumpla::machinery::LevelHooks {
    explicit CombDrop(std::unique_ptr<LevelMachinery>& m) : m(m) {}
    bool drop(const std::string& copy) override {
      if (!on || copy != "Dcomb") return false;
      dropped = true;
      m->removeDragObject();
      m->updateScoreBar();
      return true;
    }
    std::unique_ptr<LevelMachinery>& m;
    bool on = true;
    bool dropped = false;
  };
  auto owned = std::make_unique<CombDrop>(m_);
  CombDrop& hooks = *owned;
  start(crumpla::machinery::kLevel1Params, std::move(owned));
  const bool& dropped = hooks.dropped;
  m_->onDown("comb");
  ASSERT_EQ(m_->carried(), "Dcomb");
  rt_.tick();  // the tick hides the cursor while a copy is carried
  m_->onDown("comb");
  EXPECT_TRUE(dropped);
  EXPECT_EQ(m_->carried(), "") << "the drop's tap picks nothing beneath it";
  EXPECT_EQ(m_->gameScore, 100);

  hooks.on = false;
  rt_.tick();
  ASSERT_TRUE(m_->pick("Dcomb", ""));  // a copy without a home
  m_->onDown("instance3");
  EXPECT_FALSE(m_->flying());
  EXPECT_EQ(m_->carried(), "Dcomb") << "it stays on the pointer";
}

// The goal label ends the level after the shared counter reaches 15: on the
// 8th tick when the last success's window also counts on it.
TEST_F(CrumplaMachinery, GoalWaitSharesTheBarWindowsCounter) {
  start(crumpla::machinery::kLevel1Params);
  m_->updateScoreBar();
  m_->clip("tovi1")->gotoAndStop("happy");
  rt_.ticks(7);
  EXPECT_FALSE(m_->levelUpShown());
  EXPECT_EQ(bar(), 100);
  rt_.tick();
  EXPECT_TRUE(m_->levelUpShown());
  EXPECT_TRUE(Crumpla::levelup);
  EXPECT_TRUE(Crumpla::isLevelUp);
}

// At 0 with the goal label the panel opens once (no bonus, one star); at 0
// without it the level is lost. A paused level's clock and ladder stand.
TEST_F(CrumplaMachinery, TimeOutWithTheGoalShowsThePanelOnceAndPauseFreezes) {
  start(crumpla::machinery::kLevel1Params);
  m_->levelTime = 1;
  rt_.ticks(10);
  m_->clip("tovi1")->gotoAndStop("happy");
  rt_.ticks(14);
  EXPECT_FALSE(m_->levelUpShown()) << "the goal wait did not end before";
  rt_.tick();  // the clock runs out, and the goal wait would end in the same tick
  EXPECT_TRUE(m_->levelUpShown());
  EXPECT_EQ(m_->bonusScore, 0);
  EXPECT_EQ(Crumpla::starCount, 1);
  level_->removeFromParent();

  start(crumpla::machinery::kLevel1Params);
  Crumpla::Paused = true;
  rt_.ticks(200);
  EXPECT_EQ(m_->levelTime, 300);
  EXPECT_EQ(m_->responseTime, 0);
  Crumpla::Paused = false;
}

// A fly-back still under way when the level is taken apart finishes nowhere.
TEST_F(CrumplaMachinery, TearingDownStopsTheFlyBack) {
  start(crumpla::machinery::kLevel1Params);
  m_->onDown("comb");
  rt_.pointer().move(700, 50);
  m_->onDown("instance1");
  ASSERT_TRUE(m_->flying());
  m_->tearDown();
  EXPECT_FALSE(m_->flying());
  level_->removeFromParent();
  m_.reset();
  level_.reset();
  rt_.ticks(30);
}

}  // namespace

namespace {

// Every eighth move inside the child's hit area with the tissue under the open
// "h_move" bubble clears the lips; moves outside count nothing and reset
// nothing; another copy or another demand wipes nothing.
TEST_F(CrumplaMachinery, LipsClearOnTheEighthMoveInsideTheChildsHitArea) {
  const struct {
    const char* copy;
    const char* hint;
    bool cleans;
  } cases[] = {
      {"Dtissue", "h_move", true}, {"Dtissue", "h_tissue", false}, {"Dcomb", "h_move", false}};
  for (const auto& c : cases) {
    start(crumpla::machinery::kLevel3Params);
    m_->clip("hint")->setVisible(true);
    m_->clip("hint")->gotoAndStop("end");
    m_->clip("hint.hint")->gotoAndStop(c.hint);
    ASSERT_TRUE(m_->pick(c.copy, ""));
    crumpla::LipWiping wiping;
    auto move = [&](double x, double y) {
      rt_.pointer().move(x, y);
      return wiping.onMove(*m_);
    };
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(move(600 + i, 300));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(move(100, 100)) << "outside the hit area";
    EXPECT_EQ(m_->find("tovi2.lipbaby.dirt")->alpha(), 1);
    EXPECT_EQ(move(610, 310), c.cleans) << c.copy << " " << c.hint;
    EXPECT_EQ(m_->find("tovi2.lipbaby.dirt")->alpha(), c.cleans ? 0 : 1) << c.copy << " " << c.hint;
    level_->removeFromParent();
  }
}

}  // namespace

namespace {

// Where the level's row asks for it the cursor is raised above everything on
// every tick, above a copy just picked too; elsewhere it keeps its place.
TEST_F(CrumplaMachinery, TheCursorIsRaisedToTheTopEveryTickWhereTheRowAsks) {
  const struct {
    const LevelParams& params;
    bool raised;
  } cases[] = {{crumpla::machinery::kLevel1Params, false},
               {crumpla::machinery::kLevel2Params, true},
               {crumpla::machinery::kLevel3Params, true},
               {crumpla::machinery::kLevel4Params, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.params.level);
    start(c.params);
    engine::DisplayObject* cursor = m_->find("bighand");
    ASSERT_NE(cursor, nullptr);
    const int top = level_->numChildren() - 1;
    const int before = level_->getChildIndex(cursor);
    ASSERT_LT(before, top);
    rt_.tick();
    EXPECT_EQ(level_->getChildIndex(cursor), c.raised ? top : before);
    ASSERT_TRUE(m_->pick("Dcomb", "comb"));
    EXPECT_EQ(level_->getChildIndex(m_->find("Dcomb")), top) << "the pick raises its copy";
    rt_.tick();
    EXPECT_EQ(level_->getChildIndex(cursor) == top, c.raised);
    level_->removeFromParent();
  }
}

}  // namespace
