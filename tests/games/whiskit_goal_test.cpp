// The level frame's ending by a goal state, on a small fixture level with the
// columns of levels 3 to 5: the end delay after "happy", the bonus and rating,
// the time-out with and without the goal state, and the oven keypad.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/code/Domain.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "games/common/levels/SceneLookup.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/levels/Step2_Whiskit_Keypad.h"
#include "games/whiskit/levels/Step4_Whiskit_Mom.h"
#include "games/whiskit/levels/machinery/LevelMachinery.h"
#include "support/Headless.h"

namespace {

namespace wm = whiskit::machinery;
using whiskit::OvenKeypad;
using whiskit::Whiskit;

constexpr const char* kLibrary = R"({"symbols": [
  {"name": "Bar", "frames": 100, "stops": "all"},
  {"name": "Rig", "frames": 4, "stops": "all",
   "labels": {"normal": 1, "watch": 2, "tense": 3, "happy": 4}},
  {"name": "Home", "frames": 3, "stops": "all"},
  {"name": "Keys", "frames": 2, "stops": "all", "labels": {"h_mommini": 1, "h_kabab": 2}},
  {"name": "Bubble", "frames": 3, "stops": [1, 3], "labels": {"end": 3},
   "children": [{"name": "hint", "symbol": "Keys"}]},
  {"name": "Panel", "frames": 15, "stops": [1, 15], "labels": {"end": 15}},
  {"name": "Key", "frames": 2, "stops": "all"},
  {"name": "Pad", "frames": 1, "stops": "all", "children": [
    {"name": "one", "symbol": "Key"}, {"name": "six", "symbol": "Key"},
    {"name": "zero", "symbol": "Key"}, {"name": "btnOn", "symbol": "Key"},
    {"name": "btnOff", "symbol": "Key"},
    {"name": "tempTxt", "text": "000", "w": 60, "h": 20}]},
  {"name": "Timer", "frames": 7, "stops": [1, 4, 7], "labels": {"end": 4, "goback": 5},
   "children": [{"name": "intimer", "symbol": "Pad"}]},
  {"name": "Oven", "frames": 1, "stops": "all", "children": [
    {"name": "btnOn", "symbol": "Key"}, {"name": "btnOff", "symbol": "Key"},
    {"name": "tempTxt", "text": "000", "w": 60, "h": 20}]},
  {"name": "Level", "frames": 1, "stops": "all", "children": [
    {"name": "gameBar", "symbol": "Bar"},
    {"name": "tovi1", "symbol": "Rig"},
    {"name": "tovi2", "symbol": "Rig"},
    {"name": "mom1", "symbol": "Rig"},
    {"name": "sheet", "symbol": "Home"},
    {"name": "panelObj2", "symbol": "Home"},
    {"name": "watermelon", "symbol": "Home"},
    {"name": "basket", "symbol": "Home"},
    {"name": "hint", "symbol": "Bubble"},
    {"name": "levelUp", "symbol": "Panel"},
    {"name": "timer", "symbol": "Timer"},
    {"name": "ovenbutton", "symbol": "Oven"},
    {"name": "txtTime", "text": "", "w": 80, "h": 20},
    {"name": "scoreText", "text": "", "w": 80, "h": 20}
  ]}
]})";

class WhiskitGoal : public ::testing::Test {
 protected:
  WhiskitGoal()
      : rt_(support::quietOptions()), domain_(std::make_shared<engine::Domain>(rt_.rootDomain())) {
    Whiskit::resetState();
    engine::LibraryLoad load = engine::SymbolLibrary::fromJson(kLibrary, "goal.json");
    EXPECT_TRUE(load.ok());
    domain_->addLibrary(load.library);
    level_ = domain_->create<engine::MovieClip>("Level", nullptr);
    rt_.stage().addChild(level_);
  }
  ~WhiskitGoal() override { Whiskit::resetState(); }

  // `hooks`, when given, stand for the level's and outlive the machinery.
  std::unique_ptr<wm::LevelMachinery> start(const wm::LevelParams& params,
                                            wm::LevelHooks* hooks = nullptr) {
    Whiskit::levelup = false;
    level_->child<engine::MovieClip>("levelUp")->gotoAndStop(1);
    for (const char* rig : {"tovi1", "tovi2", "mom1"}) clip(rig)->gotoAndStop("normal");
    auto m = hooks ? std::make_unique<wm::LevelMachinery>(*level_, params, *hooks)
                   : std::make_unique<wm::LevelMachinery>(*level_, params);
    m->init();
    m->currentBaby = clip("tovi1");
    return m;
  }

  // Ticks until the level-up panel starts; the count of ticks it took (0 when
  // it did not start within `limit`).
  int ticksToPanel(wm::LevelMachinery& m, int limit) {
    for (int t = 1; t <= limit; ++t) {
      rt_.tick();
      m.onEnter();
      if (m.levelUpStarted) return t;
    }
    return 0;
  }

  engine::MovieClip* clip(const std::string& path) { return common::levels::clipAt(*level_, path); }
  std::string text(const std::string& path) {
    return common::levels::textAt(*level_, path)->text();
  }

  // Counts what the machinery hands its level after a wrong drop and after
  // the ladder's tick.
  struct CountingHooks : wm::LevelHooks {
    int wrongDrops = 0;
    int ladderTicks = 0;
    void afterWrongDrop() override { ++wrongDrops; }
    void afterLadder() override { ++ladderTicks; }
  };
  // Hands those steps to mom, as the serving level does.
  struct MomHooks : wm::LevelHooks {
    whiskit::MomReaction* mom = nullptr;
    void afterWrongDrop() override { mom->wrongDrop(); }
    void afterLadder() override { mom->momReaction(); }
  };

  engine::Runtime rt_;
  std::shared_ptr<engine::Domain> domain_;
  std::shared_ptr<engine::MovieClip> level_;
};

TEST_F(WhiskitGoal, ClocksOfLevelsThreeToFive) {
  const struct {
    const wm::LevelParams* params;
    const char* start;
    const char* second;
  } cases[] = {{&wm::kLevel3Params, "05:00", "04:59"},
               {&wm::kLevel4Params, "05:00", "04:59"},
               {&wm::kLevel5Params, "04:00", "03:59"}};
  for (const auto& c : cases) {
    auto m = start(*c.params);
    EXPECT_EQ(text("txtTime"), c.start) << c.params->level;
    EXPECT_EQ(ticksToPanel(*m, 25), 0);
    EXPECT_EQ(text("txtTime"), c.second) << c.params->level;
  }
}

// "happy" on the goal character: picking locks, the bubble hides, the bar is
// full and the panel starts 15 ticks later; an open bar window has already
// counted part of the delay.
TEST_F(WhiskitGoal, PanelStartsFifteenTicksAfterHappy) {
  const struct {
    const wm::LevelParams* params;
    const char* goal;
    int windowTicks;  // ticks of an open bar window counted before "happy"
    int panelTick;
  } cases[] = {{&wm::kLevel3Params, "tovi1", -1, 15},
               {&wm::kLevel4Params, "tovi1", -1, 15},
               {&wm::kLevel5Params, "tovi2", -1, 15},
               {&wm::kLevel4Params, "tovi1", 14, 1}};
  for (const auto& c : cases) {
    auto m = start(*c.params);
    if (c.windowTicks >= 0) {
      m->updateScoreBar();
      ticksToPanel(*m, c.windowTicks);
    }
    clip(c.goal)->gotoAndStop("happy");
    EXPECT_EQ(ticksToPanel(*m, 40), c.panelTick) << c.params->level << " " << c.windowTicks;
    EXPECT_TRUE(m->isClickable);
    EXPECT_TRUE(m->levelup);
    EXPECT_FALSE(clip("hint")->visible());
    EXPECT_EQ(clip("gameBar")->currentFrame(), 100);
    EXPECT_EQ(clip("levelUp")->currentFrame(), 2);
  }
}

// The other figure's "happy" is not the goal.
TEST_F(WhiskitGoal, OnlyTheGoalFigureCounts) {
  auto m = start(wm::kLevel3Params);
  clip("tovi2")->gotoAndStop("happy");
  EXPECT_EQ(ticksToPanel(*m, 40), 0);
  EXPECT_FALSE(m->levelup);
}

// A copy carried when "happy" shows is put back: its home one frame back, the
// copy hidden and parked.
TEST_F(WhiskitGoal, ACarriedCopyIsPutBackAtTheGoal) {
  auto m = start(wm::kLevel3Params);
  auto copy = engine::make<engine::Sprite>();
  level_->addChild(copy);
  m->carry({copy, std::static_pointer_cast<engine::Sprite>(level_->getChildByName("sheet"))});
  EXPECT_EQ(clip("sheet")->currentFrame(), 2);
  clip("tovi1")->gotoAndStop("happy");
  ticksToPanel(*m, 1);
  EXPECT_EQ(clip("sheet")->currentFrame(), 1);
  EXPECT_FALSE(m->dragObject);
  EXPECT_FALSE(copy->visible());
  EXPECT_EQ(copy->x(), -700);
}

// A taken home shows its taken frame, and the fly-back returns it: stepped
// homes one frame on and back (a slot keeps showing which of its items it
// gives), the others to frame 2 and back to 1. Level 5's own reaction to a
// wrong drop runs whether or not a demand is pending.
TEST_F(WhiskitGoal, TakenHomesAndTheirReturn) {
  const struct {
    const wm::LevelParams* params;
    const char* home;
    int before;
    int taken;
    int back;
  } cases[] = {
      {&wm::kLevel3Params, "sheet", 2, 3, 2},      {&wm::kLevel3Params, "panelObj2", 1, 2, 1},
      {&wm::kLevel3Params, "panelObj2", 3, 3, 2},  {&wm::kLevel3Params, "watermelon", 3, 2, 1},
      {&wm::kLevel4Params, "watermelon", 3, 2, 1}, {&wm::kLevel4Params, "sheet", 2, 2, 1},
      {&wm::kLevel5Params, "basket", 2, 3, 2}};
  for (const auto& c : cases) {
    CountingHooks hooks;
    auto m = start(*c.params, &hooks);
    const int& reactions = hooks.wrongDrops;
    auto copy = engine::make<engine::Sprite>();
    level_->addChild(copy);
    clip(c.home)->gotoAndStop(c.before);
    m->carry({copy, std::static_pointer_cast<engine::Sprite>(level_->getChildByName(c.home))});
    const std::string where = std::to_string(c.params->level) + " " + c.home;
    EXPECT_EQ(clip(c.home)->currentFrame(), c.taken) << where;
    m->setTweenValue();
    EXPECT_EQ(reactions, 1) << where;
    for (int i = 0; i < 100 && m->flying(); ++i) rt_.tick();
    EXPECT_EQ(clip(c.home)->currentFrame(), c.back) << where;
    copy->removeFromParent();
  }
}

// A copy without a home (the carried heroine) dropped where nothing takes
// it stays on the pointer, at no cost, even with a demand pending.
TEST_F(WhiskitGoal, ACopyWithoutAHomeStaysCarried) {
  CountingHooks hooks;
  auto m = start(wm::kLevel3Params, &hooks);
  const int& reactions = hooks.wrongDrops;
  auto heroine = engine::make<engine::Sprite>();
  heroine->setName("Dbaby");
  level_->addChild(heroine);
  m->toviHintCalled = true;
  clip("gameBar")->gotoAndStop(10);
  m->carry({heroine, nullptr});
  m->onDown("gameBar");
  EXPECT_EQ(m->dragObject, heroine);
  EXPECT_FALSE(m->flying());
  EXPECT_EQ(reactions, 0);
  EXPECT_EQ(clip("gameBar")->currentFrame(), 10);
  EXPECT_EQ(clip("tovi1")->currentLabel(), "normal");
}

TEST_F(WhiskitGoal, LevelFiveReactsAfterTheLadderEachTick) {
  CountingHooks hooks;
  auto m = start(wm::kLevel5Params, &hooks);
  const int& ticks = hooks.ladderTicks;
  ticksToPanel(*m, 5);
  EXPECT_EQ(ticks, 5);
  Whiskit::Paused = true;
  ticksToPanel(*m, 5);
  EXPECT_EQ(ticks, 5) << "paused";
}

// Mom's demand: she tenses on the 131st tick of her open bubble, only then;
// her demand arms no ladder for Tovi, who only watches.
TEST_F(WhiskitGoal, MomTensesOnTheHundredAndThirtyFirstTickOfHerDemand) {
  for (const char* key : {"h_mommini", "h_kabab"}) {
    MomHooks hooks;
    auto m = start(wm::kLevel5Params, &hooks);
    m->currentBaby = clip("tovi2");
    whiskit::MomReaction mom(*m);
    hooks.mom = &mom;
    m->showHint(key);
    int tense = 0, open = 0;
    for (int t = 1; t <= 400 && !tense; ++t) {
      ticksToPanel(*m, 1);
      if (m->demandOpen(key)) ++open;
      if (clip("mom1")->currentLabel() == "tense") tense = open;
    }
    EXPECT_EQ(tense, std::string(key) == "h_mommini" ? 131 : 0) << key;
    EXPECT_NE(clip("tovi2")->currentLabel(), "tense") << key;
  }
}

// A wrong drop while mom's demand is open: she tenses, and every such drop
// costs 2 bar frames, Tovi left as she is; with another demand nothing of mom.
TEST_F(WhiskitGoal, WrongDropsWhileMomWaits) {
  const struct {
    const char* key;
    const char* momBefore;
    const char* momAfter;
    int barAfter;
  } cases[] = {{"h_mommini", "normal", "tense", 8},
               {"h_mommini", "tense", "tense", 8},
               {"h_mommini", "happy", "happy", 10},
               {"h_kabab", "normal", "normal", 10}};
  for (const auto& c : cases) {
    MomHooks hooks;
    auto m = start(wm::kLevel5Params, &hooks);
    m->currentBaby = clip("tovi2");
    whiskit::MomReaction mom(*m);
    hooks.mom = &mom;
    m->showHint(c.key);
    ticksToPanel(*m, 4);
    ASSERT_TRUE(m->demandOpen(c.key));
    clip("mom1")->gotoAndStop(c.momBefore);
    clip("gameBar")->gotoAndStop(10);
    auto copy = engine::make<engine::Sprite>();
    level_->addChild(copy);
    m->carry({copy, std::static_pointer_cast<engine::Sprite>(level_->getChildByName("basket"))});
    m->setTweenValue();
    const std::string where = std::string(c.key) + " " + c.momBefore;
    EXPECT_EQ(clip("mom1")->currentLabel(), c.momAfter) << where;
    EXPECT_EQ(clip("gameBar")->currentFrame(), c.barAfter) << where;
    EXPECT_EQ(clip("tovi2")->currentLabel(), "normal") << where;
    copy->removeFromParent();
  }
}

TEST_F(WhiskitGoal, BonusAndRatingBySecondsLeft) {
  const struct {
    const wm::LevelParams* params;
    int secondsLeft;
    int bonus;
    int star;
  } cases[] = {{&wm::kLevel3Params, 31, 248, 1}, {&wm::kLevel3Params, 30, 240, 2},
               {&wm::kLevel3Params, 16, 128, 2}, {&wm::kLevel3Params, 15, 120, 3},
               {&wm::kLevel4Params, 31, 248, 1}, {&wm::kLevel5Params, 31, 124, 1}};
  for (const auto& c : cases) {
    Whiskit::starCount = 0;
    auto m = start(*c.params);
    m->levelTime = c.secondsLeft;
    m->gameScore = 5100;
    m->ShowLevelUp();
    EXPECT_EQ(m->bonusScore, c.bonus) << c.params->level << " " << c.secondsLeft;
    EXPECT_EQ(Whiskit::star, c.star) << c.params->level << " " << c.secondsLeft;
    EXPECT_EQ(Whiskit::starCount, c.star);
  }
}

// The clock at 0: lost without the goal state (its points kept in the
// level's total), one panel with bonus 0 and rating 3 with it, also when the
// end delay runs out in the same tick.
TEST_F(WhiskitGoal, TimeOut) {
  const struct {
    const wm::LevelParams* params;
    int happyTicksBefore;  // -1: no goal state
    bool panel;
  } cases[] = {{&wm::kLevel3Params, -1, false},
               {&wm::kLevel4Params, -1, false},
               {&wm::kLevel5Params, -1, false},
               {&wm::kLevel3Params, 3, true},
               {&wm::kLevel5Params, 14, true}};
  for (const auto& c : cases) {
    Whiskit::starCount = 0;
    auto m = start(*c.params);
    m->gameScore = 1200;
    const int total = c.params->clockLength * c.params->ticksPerSecond;
    for (int t = 1; t < total; ++t) {
      if (total - t == c.happyTicksBefore) clip(c.params->goalRig.data())->gotoAndStop("happy");
      rt_.tick();
      m->onEnter();
    }
    EXPECT_FALSE(Whiskit::levelup) << "one tick before the clock's end";
    rt_.tick();
    m->onEnter();
    EXPECT_EQ(text("txtTime"), "00:00");
    EXPECT_TRUE(Whiskit::levelup);
    EXPECT_EQ(m->levelUpStarted, c.panel) << c.params->level;
    if (c.panel) {
      EXPECT_EQ(m->bonusScore, 0);
      EXPECT_EQ(Whiskit::star, 3);
      EXPECT_EQ(Whiskit::starCount, 3) << "the level-up counted once";
    }
  }
}

// The level's own end flag refuses the pause button.
TEST_F(WhiskitGoal, PauseRefusedOnceTheGoalShows) {
  auto m = start(wm::kLevel3Params);
  Whiskit::startPause = true;
  clip("tovi1")->gotoAndStop("happy");
  ticksToPanel(*m, 1);
  m->onDown("btnPause");
  EXPECT_FALSE(Whiskit::Paused);
}

class OvenKeypadTest : public WhiskitGoal {
 protected:
  void open() { clip("timer")->gotoAndStop("end"); }
  int frame(const std::string& key) { return clip("timer.intimer." + key)->currentFrame(); }
  bool glows(const std::string& key) { return !clip("timer.intimer." + key)->filters().empty(); }
};

// Taps in order are accepted one by one, with the display and the glow
// moving on; every key out of turn does nothing.
TEST_F(OvenKeypadTest, KeysInOrderOnly) {
  OvenKeypad pad(*level_);
  EXPECT_EQ(pad.press("one"), OvenKeypad::Key::None) << "closed keypad";
  open();
  pad.setTemp(false);
  EXPECT_TRUE(glows("one"));
  const struct {
    const char* key;
    OvenKeypad::Key accepted;
    const char* display;
  } steps[] = {
      {"six", OvenKeypad::Key::None, "000"},    {"btnOn", OvenKeypad::Key::None, "000"},
      {"btnOff", OvenKeypad::Key::None, "000"}, {"zero", OvenKeypad::Key::None, "000"},
      {"one", OvenKeypad::Key::One, "1"},       {"one", OvenKeypad::Key::None, "1"},
      {"zero", OvenKeypad::Key::None, "1"},     {"six", OvenKeypad::Key::Six, "16"},
      {"btnOn", OvenKeypad::Key::None, "16"},   {"zero", OvenKeypad::Key::Zero, "160"},
      {"btnOff", OvenKeypad::Key::None, "160"}, {"hint", OvenKeypad::Key::None, "160"},
      {"btnOn", OvenKeypad::Key::On, "160"},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(pad.press(s.key), s.accepted) << s.key << " at " << pad.display();
    EXPECT_EQ(pad.display(), s.display) << s.key;
  }
  EXPECT_FALSE(glows("one"));
  EXPECT_FALSE(glows("btnOn"));
  for (const char* key : {"one", "six", "zero", "btnOn"}) EXPECT_EQ(frame(key), 2) << key;
  EXPECT_EQ(clip("timer")->currentLabel(), "goback");
}

// The second visit: the keypad kept its keys; Off is taken once, and both
// displays read "000".
TEST_F(OvenKeypadTest, OffOnTheSecondVisit) {
  OvenKeypad pad(*level_);
  open();
  for (const char* key : {"one", "six", "zero", "btnOn"}) pad.press(key);
  clip("timer")->gotoAndStop(7);
  pad.showOnOven();
  EXPECT_EQ(text("ovenbutton.tempTxt"), "160");
  EXPECT_EQ(clip("ovenbutton.btnOn")->currentFrame(), 2);
  open();
  pad.setTemp(true);
  EXPECT_TRUE(glows("btnOff"));
  EXPECT_EQ(pad.press("btnOn"), OvenKeypad::Key::None);
  EXPECT_EQ(pad.press("btnOff"), OvenKeypad::Key::Off);
  EXPECT_EQ(pad.press("btnOff"), OvenKeypad::Key::None);
  EXPECT_FALSE(glows("btnOff"));
  EXPECT_EQ(frame("btnOn"), 1);
  EXPECT_EQ(frame("btnOff"), 2);
  EXPECT_EQ(pad.display(), "000");
  EXPECT_EQ(text("ovenbutton.tempTxt"), "000");
  clip("timer")->gotoAndStop(7);
  pad.showOnOven();
  EXPECT_EQ(clip("ovenbutton.btnOn")->currentFrame(), 1);
  EXPECT_EQ(clip("ovenbutton.btnOff")->currentFrame(), 1);
  EXPECT_EQ(text("ovenbutton.tempTxt"), "000");
}

}  // namespace
