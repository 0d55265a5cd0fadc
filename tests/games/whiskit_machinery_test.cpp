// The level frame of Whiskit's episode on a small fixture level: the clock and
// its copy into the shared currentTime, the bubble's opening and the keys that
// do not count as a request, the impatience ladder and the wrong drop, the
// level-up started once, and the cue gate. Its level-up bonus and rating are
// in levels_ratings_test.cpp.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/code/Domain.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "games/common/levels/HintBubble.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/levels/machinery/Ladders.h"
#include "games/whiskit/levels/machinery/LevelMachinery.h"
#include "support/Headless.h"
#include "whiskit_machinery_rig.h"

namespace {

namespace wm = whiskit::machinery;
using whiskit::Whiskit;
using whiskit_machinery_test::WhiskitMachineryRig;

class WhiskitMachinery : public ::testing::Test, public WhiskitMachineryRig {};

TEST_F(WhiskitMachinery, LevelOneClockCopiesCurrentTimeBeforeEachStep) {
  auto m = start(wm::kLevel1Params);
  EXPECT_EQ(text("txtTime"), "07:00");
  EXPECT_EQ(text("scoreText"), "0");
  tick(*m, 24);
  EXPECT_EQ(text("txtTime"), "07:00");
  tick(*m);
  EXPECT_EQ(text("txtTime"), "06:59");
  // Copied before the step: the shared clock is one step behind.
  EXPECT_EQ(Whiskit::currentTime, 420);
  tick(*m);
  EXPECT_EQ(Whiskit::currentTime, 419);
}

TEST_F(WhiskitMachinery, LevelTwoStartsFromTheSharedClockBarAndSevenHundred) {
  Whiskit::currentTime = 377;
  Whiskit::currentBarFrame = 21;
  auto m = start(wm::kLevel2Params);
  EXPECT_EQ(text("txtTime"), "06:17");
  EXPECT_EQ(text("scoreText"), "700");
  EXPECT_EQ(clip("gameBar")->currentFrame(), 21);
  tick(*m, 25);
  EXPECT_EQ(text("txtTime"), "06:16");
  EXPECT_EQ(Whiskit::currentTime, 377) << "level 2 never writes the shared clock";
}

TEST_F(WhiskitMachinery, BubbleOpensOnTickThreeAndReachesEndOnTickFour) {
  auto m = start(wm::kLevel1Params);
  m->showHint("h_askfloor");
  tick(*m, 2);
  EXPECT_EQ(clip("hint")->currentFrame(), 1);
  tick(*m);
  EXPECT_EQ(clip("hint")->currentFrame(), 2);
  EXPECT_TRUE(clip("hint")->visible());
  EXPECT_FALSE(m->toviHintCalled);
  tick(*m);
  EXPECT_EQ(clip("hint")->currentLabel(), "end");
  EXPECT_TRUE(m->toviHintCalled);
  EXPECT_TRUE(m->demandOpen("h_askfloor"));
  m->resetHint();
  EXPECT_FALSE(m->toviHintCalled);
  EXPECT_FALSE(clip("hint")->visible());
  EXPECT_EQ(clip("hint")->currentFrame(), 1);
}

// A thinking key sent straight to "end" arms nothing in level 2, even when the
// bubble held a request key before; in level 1 every key is a request.
TEST_F(WhiskitMachinery, ThinkingKeysAreNoRequestInLevelTwo) {
  const struct {
    const wm::LevelParams* params;
    const char* key;
    bool pending;
  } cases[] = {
      {&wm::kLevel2Params, "h_think", false},
      {&wm::kLevel2Params, "h_fruitthink", false},
      {&wm::kLevel2Params, "h_book", true},
      {&wm::kLevel1Params, "h_think", true},
  };
  for (const auto& c : cases) {
    auto m = start(*c.params);
    common::levels::showHintKey(clip("hint"), "h_book");
    m->showThinking(c.key);
    EXPECT_EQ(m->hintLabel(), c.key);
    EXPECT_EQ(m->toviHintCalled, c.pending) << c.key;
    // With nothing pending a watching Tovi turns back, she does not tense up.
    clip("tovi")->gotoAndStop("watch");
    m->responseTime = c.params->impatienceStep;
    m->babyReaction();
    EXPECT_EQ(clip("tovi")->currentLabel(), c.pending ? "tense" : "normal") << c.key;
    m->resetHint();
  }
}

TEST_F(WhiskitMachinery, ToviWatchesOnTick134AndTensesOnTick264) {
  auto m = start(wm::kLevel1Params);
  m->showHint("h_askfloor");
  int watch = 0, tense = 0;
  for (int t = 1; t <= 300; ++t) {
    tick(*m);
    const std::string label = clip("tovi")->currentLabel();
    if (!watch && label == "watch") watch = t;
    if (!tense && label == "tense") tense = t;
  }
  EXPECT_EQ(watch, 134);
  EXPECT_EQ(tense, 264);
}

// Every row of both ladders, with the cue each one plays.
TEST(WhiskitLadders, RowsByLabelAndPendingHint) {
  auto o = support::quietOptions();
  engine::Runtime rt(o);
  auto domain = std::make_shared<engine::Domain>(rt.rootDomain());
  auto load = engine::SymbolLibrary::fromJson(R"({"symbols": [
      {"name": "Rig", "frames": 12, "stops": "all",
       "labels": {"normal": 1, "watch": 2, "tense": 3, "sobbing": 4, "lookdown": 5,
                  "lookleft": 6, "Expnormal": 7, "Exptense": 8, "Expsobbing": 9,
                  "normalparrot": 10, "tenseparrot": 11, "clap": 12}}]})",
                                              "rig.json");
  ASSERT_TRUE(load.ok());
  domain->addLibrary(load.library);
  auto rig = domain->create<engine::MovieClip>("Rig", nullptr);
  const struct {
    bool timed;
    const wm::LevelParams* params;
    const char* from;
    bool pending;
    const char* to;
    const char* cue;
    wm::Bar bar;
  } cases[] = {
      {true, &wm::kLevel1Params, "normal", false, "watch", "watch", wm::Bar::Unchanged},
      {true, &wm::kLevel1Params, "watch", true, "tense", "tense", wm::Bar::Unchanged},
      {true, &wm::kLevel1Params, "watch", false, "normal", "", wm::Bar::Unchanged},
      {true, &wm::kLevel1Params, "lookdown", true, "tense", "tense", wm::Bar::Unchanged},
      {true, &wm::kLevel1Params, "lookdown", false, "lookdown", "", wm::Bar::Unchanged},
      {true, &wm::kLevel2Params, "lookdown", true, "lookdown", "", wm::Bar::Unchanged},
      {true, &wm::kLevel2Params, "lookleft", true, "tense", "tense", wm::Bar::Unchanged},
      {true, &wm::kLevel1Params, "tense", true, "sobbing", "sobbing", wm::Bar::Unchanged},
      {true, &wm::kLevel1Params, "tense", false, "tense", "", wm::Bar::Unchanged},
      {true, &wm::kLevel1Params, "sobbing", false, "tense", "tense", wm::Bar::Unchanged},
      {true, &wm::kLevel2Params, "Expnormal", true, "Exptense", "tense", wm::Bar::Unchanged},
      {true, &wm::kLevel2Params, "Expnormal", false, "Expnormal", "", wm::Bar::Unchanged},
      {true, &wm::kLevel2Params, "Exptense", false, "Expsobbing", "sobbing", wm::Bar::Unchanged},
      {true, &wm::kLevel2Params, "Expsobbing", false, "Exptense", "tense", wm::Bar::Unchanged},
      {true, &wm::kLevel1Params, "normalparrot", false, "tenseparrot", "birdsob",
       wm::Bar::Unchanged},
      {true, &wm::kLevel2Params, "normalparrot", false, "normalparrot", "", wm::Bar::Unchanged},
      {true, &wm::kLevel1Params, "clap", true, "clap", "", wm::Bar::Unchanged},
      {false, &wm::kLevel1Params, "normal", true, "tense", "tense", wm::Bar::Lower},
      {false, &wm::kLevel1Params, "watch", true, "tense", "tense", wm::Bar::Lower},
      {false, &wm::kLevel1Params, "lookdown", true, "tense", "tense", wm::Bar::Lower},
      {false, &wm::kLevel2Params, "lookleft", true, "tense", "tense", wm::Bar::Lower},
      {false, &wm::kLevel1Params, "tense", true, "sobbing", "sobbing", wm::Bar::Lower},
      {false, &wm::kLevel1Params, "sobbing", true, "sobbing", "", wm::Bar::Lower},
      {false, &wm::kLevel2Params, "Expnormal", true, "Exptense", "tense", wm::Bar::Lower},
      {false, &wm::kLevel2Params, "Exptense", true, "Expsobbing", "sobbing", wm::Bar::Lower},
      {false, &wm::kLevel2Params, "Expsobbing", true, "Expsobbing", "", wm::Bar::Lower},
      {false, &wm::kLevel1Params, "normalparrot", true, "tenseparrot", "birdsob", wm::Bar::Lower},
      {false, &wm::kLevel1Params, "tenseparrot", true, "tenseparrot", "", wm::Bar::Lower},
      {false, &wm::kLevel1Params, "clap", true, "clap", "", wm::Bar::Unchanged},
  };
  for (const auto& c : cases) {
    rig->gotoAndStop(c.from);
    std::vector<std::string> cues;
    const wm::Bar bar =
        wm::ladderStep(rig.get(), c.timed ? wm::timedLadder() : wm::wrongDropLadder(), c.pending,
                       *c.params, [&](const std::string& cue) { cues.push_back(cue); });
    const std::string where = std::string(c.timed ? "timed " : "wrong drop ") + c.from;
    EXPECT_EQ(rig->currentLabel(), c.to) << where;
    EXPECT_EQ(cues, *c.cue ? std::vector<std::string>{c.cue} : std::vector<std::string>{}) << where;
    EXPECT_EQ(bar, c.bar) << where;
  }
}

// A wrong drop flies home; it costs two bar frames (never below the first)
// and a ladder step only while a hint is pending.
TEST_F(WhiskitMachinery, WrongDropCostsOnlyWithAPendingHint) {
  const struct {
    bool pending;
    int barBefore;
    int barAfter;
    const char* label;
  } cases[] = {{false, 10, 10, "normal"},
               {true, 10, 8, "tense"},
               {true, 2, 1, "tense"},
               {true, 1, 1, "tense"}};
  for (const auto& c : cases) {
    auto m = start(wm::kLevel1Params);
    auto copy = engine::make<engine::Sprite>();
    auto home = std::static_pointer_cast<engine::Sprite>(level_->getChildByName("parrot"));
    level_->addChild(copy);
    clip("tovi")->gotoAndStop("normal");
    clip("gameBar")->gotoAndStop(c.barBefore);
    m->toviHintCalled = c.pending;
    m->carry({copy, home});
    EXPECT_EQ(clip("parrot")->currentFrame(), 2) << "the home shows it is taken";
    m->setTweenValue();
    EXPECT_TRUE(m->flying());
    EXPECT_EQ(clip("gameBar")->currentFrame(), c.barAfter);
    EXPECT_EQ(clip("tovi")->currentLabel(), c.label);
    for (int i = 0; i < 100 && m->flying(); ++i) rt_.tick();
    EXPECT_FALSE(m->dragObject);
    EXPECT_FALSE(m->targetObject);
    EXPECT_EQ(clip("parrot")->currentFrame(), 1);
    EXPECT_EQ(copy->x(), -700);
    copy->removeFromParent();
  }
}

// The clock running out while the car leaves starts the level-up; the car's
// own ending a few ticks later finds it started and adds no second rating.
TEST_F(WhiskitMachinery, LevelUpStartsOnceWhenTheClockEndsAsTheCarLeaves) {
  FinalState carLeaves(true);
  auto m = start(wm::kLevel2Params, &carLeaves);
  m->levelTime = 1;
  m->tempTime = 0;
  tick(*m, 25);
  EXPECT_TRUE(m->levelUpStarted);
  EXPECT_EQ(Whiskit::star, 3);
  EXPECT_EQ(Whiskit::starCount, 3);
  EXPECT_EQ(m->bonusScore, 0);
  m->countDown();
  EXPECT_EQ(Whiskit::starCount, 3);
}

// Without the final state the time-out ends the level lost; outside the game
// nothing is stored and nothing breaks. Level 1 is lost even with the car
// leaving.
TEST_F(WhiskitMachinery, TimeOutWithoutTheFinalStateIsLost) {
  for (const wm::LevelParams* params : {&wm::kLevel1Params, &wm::kLevel2Params}) {
    Whiskit::levelup = false;
    FinalState shown(params->level == 1);
    auto m = start(*params, &shown);
    m->levelTime = 1;
    tick(*m, 25);
    EXPECT_FALSE(m->levelUpStarted) << params->level;
    EXPECT_TRUE(Whiskit::levelup) << params->level;
    EXPECT_EQ(text("txtTime"), "00:00");
  }
}

}  // namespace
