// The story's activity machinery: the one-slot scheduler (with a count pushed
// past its wait), the class table, the clock with a carried second, the
// bubble's opening and the heroine's ladder, and the chapter total each class
// writes. Its level-up bonus and stars are in levels_ratings_test.cpp.

#include <gtest/gtest.h>
#include <stdexcept>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/code/Domain.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/levels/machinery/ActivityMachinery.h"
#include "support/Headless.h"

namespace {

namespace zm = zorbo::machinery;
using zorbo::Zorbo;

// The ticks, counted from the one after the demand was set, on which the
// scheduler says a demand is due.
std::vector<int> dueTicks(zm::Scheduler& s, int ticks) {
  std::vector<int> due;
  for (int t = 1; t <= ticks; ++t)
    if (s.schedulerTick()) due.push_back(t);
  return due;
}

TEST(ZorboScheduler, ADemandRunsOnceOnTheTickItsWaitIsReached) {
  zm::Scheduler s;
  s.setDemand("popup", 6);
  EXPECT_EQ(dueTicks(s, 20), std::vector<int>{6});
  EXPECT_EQ(s.loopCnt, 0);
  EXPECT_FALSE(s.nextAct);

  // A new demand replaces a pending one; without a reset the count goes on.
  s.setDemand("first", 10);
  dueTicks(s, 4);
  s.setDemand("second", 6, false);
  EXPECT_EQ(dueTicks(s, 10), std::vector<int>{2});
  EXPECT_EQ(s.currentDemand, "second");

  // Armed with no wait, it is due on the first tick.
  s.setDemand("", 0);
  EXPECT_EQ(dueTicks(s, 3), std::vector<int>{1});
}

// A clip that counts its passes on loopCnt can push the count past the wait
// while the scheduler does not tick (a pause); the demand must still run,
// on the next tick, and only once.
TEST(ZorboScheduler, ACountPushedPastItsWaitStillRunsTheDemand) {
  const struct {
    int wait;
    int countedBefore;  // the count when the scheduler ticks again
    int runsOn;
  } cases[] = {{4, 3, 1}, {4, 4, 1}, {4, 5, 1}, {4, 9, 1}, {4, 1, 3}};
  for (const auto& c : cases) {
    zm::Scheduler s;
    s.setDemand("appearAlien", c.wait);
    s.loopCnt = c.countedBefore;
    EXPECT_EQ(dueTicks(s, 10), std::vector<int>{c.runsOn}) << c.countedBefore;
  }
}

TEST(ZorboActivities, ClassTableHoldsEachClassValues) {
  const struct {
    std::string_view name;
    int clock, ticksPerSecond, bar, ladder, bonus, chapterFirst, chapterOthers;
    double tween;
  } cases[] = {
      {"Step1_Zorbo", 360, 25, 3, 50, 0, 1, 1, 0.4},
      {"Step2_Zorbo", 360, 25, 3, 50, 0, 1, 1, 0.4},
      {"Step3_Zorbo", 360, 25, 3, 50, 15, 1, 1, 0.4},
      {"Step4_Zorbo", 360, 25, 3, 0, 0, 4, 4, 0.4},
      {"Step5_Zorbo", 360, 31, 0, 0, 0, 4, 4, 0.4},
      {"Step6_Zorbo", 360, 25, 2, 50, 0, 1, 4, 0.4},
      {"Step7_Zorbo", 360, 25, 2, 0, 0, 1, 4, 0.1},
      {"BathRoom_Zorbo", 3600, 25, 2, 25, 0, 3, 3, 0.4},
  };
  for (const auto& c : cases) {
    const zm::ActivityValues& v = zm::activityValues(c.name);
    EXPECT_EQ(v.className, c.name);
    EXPECT_EQ(v.clockLength, c.clock) << c.name;
    EXPECT_EQ(v.ticksPerSecond, c.ticksPerSecond) << c.name;
    EXPECT_EQ(v.barPerSuccess, c.bar) << c.name;
    EXPECT_EQ(v.impatienceStep, c.ladder) << c.name;
    EXPECT_EQ(v.bonusFactor, c.bonus) << c.name;
    EXPECT_EQ(v.chapterOfFirst, c.chapterFirst) << c.name;
    EXPECT_EQ(v.chapterOfOthers, c.chapterOthers) << c.name;
    EXPECT_DOUBLE_EQ(v.tweenSeconds, c.tween) << c.name;
  }
}

// A class without a row is refused, not handed the first scene's values.
TEST(ZorboActivities, AClassWithoutARowIsAnError) {
  EXPECT_THROW(zm::activityValues("Step8_Zorbo"), std::invalid_argument);
  EXPECT_THROW(zm::activityValues(""), std::invalid_argument);
}

// An activity of placeholder clips from a small library, on the stage.
class ZorboActivity : public ::testing::Test {
 protected:
  ZorboActivity()
      : rt_(support::quietOptions()), domain_(std::make_shared<engine::Domain>(rt_.rootDomain())) {
    engine::LibraryLoad load = engine::SymbolLibrary::fromJson(R"({"symbols": [
      {"name": "Bar", "frames": 100, "stops": "all"},
      {"name": "Face", "frames": 6, "stops": "all",
       "labels": {"normal": 1, "watchingTV": 2, "watch": 3, "tense": 4, "sobbing": 5, "blank": 6}},
      {"name": "Inner", "frames": 2, "stops": "all", "labels": {"remote": 2}},
      {"name": "Bubble", "frames": 8, "stops": [1, 8], "labels": {"end": 8},
       "children": [{"name": "hint", "symbol": "Inner"}]}
    ]})",
                                                               "activity.json");
    EXPECT_TRUE(load.ok());
    domain_->addLibrary(load.library);
    activity_ = engine::make<engine::MovieClip>();
    rt_.stage().addChild(activity_);
    add("Bar", "gameBar");
    add("Bubble", "hint")->setVisible(false);
    face_ = add("Face", "tovi");
    Zorbo::commonGameScore = 0;
    Zorbo::commonBar = 1;
    Zorbo::commonTime = 0;
    Zorbo::levelup = false;
    Zorbo::Paused = false;
  }
  ~ZorboActivity() override {
    Zorbo::commonTime = 0;
    Zorbo::levelup = false;
  }

  std::shared_ptr<engine::MovieClip> add(const std::string& symbol, const std::string& name) {
    auto clip = domain_->create<engine::MovieClip>(symbol, activity_.get());
    clip->setName(name);
    activity_->addChild(clip);
    return clip;
  }

  engine::Runtime rt_;
  std::shared_ptr<engine::Domain> domain_;
  std::shared_ptr<engine::MovieClip> activity_;
  std::shared_ptr<engine::MovieClip> face_;
};

TEST_F(ZorboActivity, ACarriedSecondRunsOutAfterOneDisplayedSecond) {
  for (std::string_view name : {"Step1_Zorbo", "Step5_Zorbo"}) {
    Zorbo::commonTime = 1;
    Zorbo::levelup = false;
    zm::ActivityMachinery m(*activity_, zm::activityValues(name));
    m.init();
    int ticks = 0;
    while (!Zorbo::levelup && ticks < 100) {
      m.clockStep();
      ++ticks;
    }
    EXPECT_EQ(ticks, m.values().ticksPerSecond) << name;
    EXPECT_EQ(m.levelTime, 0);
  }
}

TEST_F(ZorboActivity, StartTakesTheCarriedScoreBarAndClock) {
  Zorbo::commonGameScore = 900;
  Zorbo::commonBar = 28;
  Zorbo::commonTime = 200;
  zm::ActivityMachinery m(*activity_, zm::activityValues("Step2_Zorbo"));
  m.init();
  EXPECT_EQ(m.gameScore, 900);
  EXPECT_EQ(m.levelTime, 200);
  EXPECT_EQ(activity_->getChildByName("gameBar")->asMovieClip()->currentFrame(), 28);
  m.updateScoreBar();
  EXPECT_TRUE(m.handOver());
  EXPECT_EQ(Zorbo::commonGameScore, 1000);
  EXPECT_EQ(Zorbo::commonBar, 31);
  // No hand-over once the clock is at 0.
  m.levelTime = 0;
  Zorbo::commonGameScore = 5;
  EXPECT_FALSE(m.handOver());
  EXPECT_EQ(Zorbo::commonGameScore, 5);
}

// The bubble opens on the second tick after the request; the heroine then
// steps every 50 ticks while her hint stays open, tense and sobbing in turn.
TEST_F(ZorboActivity, BubbleOpensOnTheSecondTickAndTheLadderStepsEveryFiftyTicks) {
  zm::ActivityMachinery m(*activity_, zm::activityValues("Step1_Zorbo"));
  m.init();
  m.currentBaby = face_.get();
  face_->gotoAndStop("watchingTV");
  constexpr std::string_view starts[] = {"normal", "watchingTV"};
  m.showHint("remote");
  std::vector<std::pair<int, std::string>> steps;
  std::string last = face_->currentLabel();
  int opened = 0;
  for (int tick = 1; tick <= 260; ++tick) {
    m.hintStep();
    if (opened == 0 && activity_->getChildByName("hint")->visible()) {
      opened = tick;
      m.toviHintCalled = true;  // the bubble's actHint marks the heroine's hint
    }
    m.babyReaction(starts);
    if (face_->currentLabel() != last) {
      last = face_->currentLabel();
      steps.emplace_back(tick, last);
    }
  }
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(
      steps,
      (std::vector<std::pair<int, std::string>>{
          {52, "watch"}, {102, "tense"}, {152, "sobbing"}, {202, "tense"}, {252, "sobbing"}}));
  m.resetHint();
  EXPECT_FALSE(activity_->getChildByName("hint")->visible());
  EXPECT_FALSE(m.toviHintCalled);
}

TEST_F(ZorboActivity, EachClassWritesItsChapterTotal) {
  const struct {
    std::string_view name;
    int subLevel;
    int chapter;
  } cases[] = {{"Step1_Zorbo", 2, 1},   {"Step6_Zorbo", 1, 1}, {"Step6_Zorbo", 3, 4},
               {"Step7_Zorbo", 1, 1},   {"Step7_Zorbo", 2, 4}, {"Step5_Zorbo", 4, 4},
               {"BathRoom_Zorbo", 1, 3}};
  for (const auto& c : cases) {
    Zorbo::totalScore1 = Zorbo::totalScore2 = Zorbo::totalScore3 = Zorbo::totalScore4 = 0;
    struct SubLevel : zm::ActivityHooks {
      explicit SubLevel(int n) : n(n) {}
      int currentSubLevel() const override { return n; }
      int n;
    } hooks(c.subLevel);
    zm::ActivityMachinery m(*activity_, zm::activityValues(c.name), hooks);
    m.gameScore = 1200;
    m.bonusScore = 50;
    m.showScore();
    const double totals[] = {Zorbo::totalScore1, Zorbo::totalScore2, Zorbo::totalScore3,
                             Zorbo::totalScore4};
    for (int chapter = 1; chapter <= 4; ++chapter)
      EXPECT_EQ(totals[chapter - 1], chapter == c.chapter ? 1250 : 0)
          << c.name << " sub-level " << c.subLevel << " chapter " << chapter;
  }
  Zorbo::totalScore1 = Zorbo::totalScore2 = Zorbo::totalScore3 = Zorbo::totalScore4 = 0;
}

}  // namespace
