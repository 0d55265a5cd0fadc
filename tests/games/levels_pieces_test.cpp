// The level pieces every game's machinery is built on, with the figures the
// games' levels give: clocks of 25 and 31 ticks a second, bar windows of
// (15, 5), (24, 8), (20, 6) and (40, 8) ticks, bubble delays, ladder periods,
// ratings, counted passes and the fly-back of a wrong drop.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/code/Domain.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/common/levels/ClipScript.h"
#include "games/common/levels/DragCopy.h"
#include "games/common/levels/HintBubble.h"
#include "games/common/levels/Impatience.h"
#include "games/common/levels/LevelClock.h"
#include "games/common/levels/LevelEntry.h"
#include "games/common/levels/LevelScene.h"
#include "games/common/levels/LevelValues.h"
#include "games/common/levels/RuleTable.h"
#include "games/common/levels/ScoreBar.h"
#include "support/Headless.h"

namespace {

namespace cl = common::levels;

// The loop runs one second past the end. With 25 ticks a second and two seconds on the clock,
// ticks 25 and 50 each take a second, and ticks 51 to 75 must report neither a second nor another
// end.
TEST(LevelClock, OneSecondLastsTicksPerSecondAndRunsOutOnce) {
  for (int ticksPerSecond : {25, 31}) {
    cl::LevelClock clock{.levelTime = 2};
    std::vector<int> downs;  // the ticks on which a second went
    int ranOut = 0;
    for (int tick = 1; tick <= 3 * ticksPerSecond; ++tick) {
      const auto step = clock.tick(ticksPerSecond);
      // RanOut takes the place of SecondDown on the tick that uses up the last second, so both
      // answers count as a second gone. Looking for SecondDown alone would miss tick 50.
      if (step == cl::LevelClock::Tick::SecondDown || step == cl::LevelClock::Tick::RanOut)
        downs.push_back(tick);
      if (step == cl::LevelClock::Tick::RanOut) ++ranOut;
    }
    EXPECT_EQ(downs, (std::vector<int>{ticksPerSecond, 2 * ticksPerSecond})) << ticksPerSecond;
    EXPECT_EQ(ranOut, 1) << ticksPerSecond;
    EXPECT_EQ(clock.levelTime, 0);
    // A clock at 0 answers Stopped, not RanOut again, so a level that goes on ticking it is not
    // ended twice.
    EXPECT_EQ(clock.tick(ticksPerSecond), cl::LevelClock::Tick::Stopped);
  }
}

// Minutes are not folded into hours, so 3600 seconds read 60:00. A time below zero reads 00:00
// instead of showing a minus sign.
TEST(LevelClock, TextIsMinutesAndSecondsWithTwoDigits) {
  const struct {
    int seconds;
    const char* text;
  } cases[] = {{3600, "60:00"}, {420, "07:00"}, {300, "05:00"}, {65, "01:05"},
               {59, "00:59"},   {0, "00:00"},   {-3, "00:00"}};
  for (const auto& c : cases) EXPECT_EQ(cl::LevelClock::formatClock(c.seconds), c.text);
}

// The cases sit on both sides of each step: 31 seconds still earn the best rating and 30 do not,
// 16 earn the middle one and 15 do not. The optional list replaces the values of the three bands,
// best first, so {3, 2, 1} turns ratings into stars. The bonus is seconds times points, 31 * 8 =
// 248, and below zero it is 0, not -8.
TEST(LevelEnd, RatingAndBonusFromTheSecondsLeft) {
  const struct {
    int secondsLeft;
    int rating;    // 1 is the best
    int stars;     // three stars are the best
    int bonusAt8;  // 8 points a second
  } cases[] = {{31, 1, 3, 248}, {30, 2, 2, 240}, {16, 2, 2, 128},
               {15, 3, 1, 120}, {0, 3, 1, 0},    {-1, 3, 1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(cl::ratingFor(c.secondsLeft), c.rating) << c.secondsLeft;
    EXPECT_EQ(cl::ratingFor(c.secondsLeft, {3, 2, 1}), c.stars) << c.secondsLeft;
    EXPECT_EQ(cl::timeBonus(c.secondsLeft, 8), c.bonusAt8) << c.secondsLeft;
  }
}

TEST(Delays, AnArmedDelayEndsOnItsTickOnce) {
  bool armed = true;
  int count = 0;
  std::vector<int> done;
  // Running to tick 40 would expose a delay that fires again at 20, 30 or 40.
  for (int tick = 1; tick <= 40; ++tick)
    if (cl::delayDone(armed, count, 10)) done.push_back(tick);
  EXPECT_EQ(done, std::vector<int>{10});
  // The delay clears both of the caller's variables when it ends, so arming it again is enough to
  // get a full new delay.
  EXPECT_FALSE(armed);
  EXPECT_EQ(count, 0);
}

// The first step needs one tick more than the later ones. With a period of 50 the steps fall on
// ticks 51, 101 and 151; a counter put back to its starting 0 on each step would give 51, 102 and
// 153 instead.
TEST(Impatience, FirstStepAfterThePeriodThenEveryPeriod) {
  for (int period : {50, 60, 70, 150, 170}) {
    int waitingTime = 0;
    std::vector<int> steps;
    for (int tick = 1; tick <= 3 * period + 5; ++tick)
      if (cl::impatienceDue(waitingTime, period)) steps.push_back(tick);
    EXPECT_EQ(steps, (std::vector<int>{period + 1, 2 * period + 1, 3 * period + 1})) << period;
  }
}

// A scene of placeholder clips made from a small library, on the stage.
class LevelPieces : public ::testing::Test {
 protected:
  // The domain is made from the runtime's root domain, so rt_ has to stay declared before domain_:
  // members are built in the order of their declaration, whatever the order of this list.
  LevelPieces()
      : rt_(support::quietOptions()), domain_(std::make_shared<engine::Domain>(rt_.rootDomain())) {
    // Bar and Face stop on each frame, so their frame changes only when a test moves it. Bubble
    // has no stop on frame 2 and therefore plays on from there to "canAct", while Loop has no
    // stops and keeps playing unless a step halts it.
    engine::LibraryLoad load = engine::SymbolLibrary::fromJson(R"({"symbols": [
      {"name": "Bar", "frames": 100, "stops": "all"},
      {"name": "Face", "frames": 5, "stops": "all",
       "labels": {"normal": 1, "watch": 2, "tense": 3, "sobbing": 4, "crying": 5}},
      {"name": "Hint", "frames": 3, "stops": "all", "labels": {"fr_apple": 2, "fr_milk": 3}},
      {"name": "Bubble", "frames": 3, "stops": [1, 3], "labels": {"canAct": 3},
       "children": [{"name": "hint", "symbol": "Hint"}]},
      {"name": "Loop", "frames": 10, "labels": {"loop": 4}}
    ]})",
                                                               "pieces.json");
    // This has to be an EXPECT: the ASSERT macros return from the function, which a constructor
    // does not allow.
    EXPECT_TRUE(load.ok());
    domain_->addLibrary(load.library);
    level_ = engine::make<engine::MovieClip>();
    rt_.stage().addChild(level_);
  }

  // Creates a library symbol, names it and puts it in the level. The level shares ownership, so a
  // test that wants the clip gone must also remove it from the level.
  std::shared_ptr<engine::MovieClip> add(const std::string& symbol, const std::string& name) {
    auto clip = domain_->create<engine::MovieClip>(symbol, level_.get());
    clip->setName(name);
    level_->addChild(clip);
    return clip;
  }

  engine::Runtime rt_;
  std::shared_ptr<engine::Domain> domain_;
  std::shared_ptr<engine::MovieClip> level_;
};

// The frames one success moves the bar, success after success, each in a
// window of its own (the step's phase goes on from one window to the next).
TEST_F(LevelPieces, BarWindowsMoveTheBarByTheGamesFigures) {
  // The figures follow from counting one tick less than the window as moving ticks, with a move on
  // the first and on every step-th after it. For {15, 5} that is 14 a window: moves fall on 1, 6,
  // 11, then 16, 21, 26, then 31, 36, 41, then 46, 51, 56. The fifth window covers 57 to 70 and
  // holds just 61 and 66, hence the 2.
  const struct {
    cl::BarWindow window;
    std::vector<int> framesPerSuccess;
  } cases[] = {
      {{15, 5}, {3, 3, 3, 3, 2, 3}},     // a window of 15 ticks, a frame per 5
      {{20, 6}, {4, 3, 3, 3, 3, 3, 4}},  // the first success moves 4 (ticks 1, 7, 13, 19)
      {{24, 8}, {3, 3, 3, 3}},           // 23 ticks of the window move the bar
      {{40, 8}, {5, 5, 5}},
  };
  for (const auto& c : cases) {
    auto bar = add("Bar", "gameBar");
    // A new ScoreBar for each case starts the step's phase afresh; sharing one would let the phase
    // left by the case before shift these counts.
    cl::ScoreBar score;
    std::vector<int> moved;
    for (std::size_t i = 0; i < c.framesPerSuccess.size(); ++i) {
      const int before = bar->currentFrame();
      score.updateScoreBar();
      // Three ticks beyond the window show that the bar rests once it has closed and that these
      // idle ticks do not advance the phase.
      for (int tick = 0; tick < c.window.window + 3; ++tick) score.barTick(c.window, bar.get());
      moved.push_back(bar->currentFrame() - before);
    }
    EXPECT_EQ(moved, c.framesPerSuccess) << c.window.window << "/" << c.window.step;
    EXPECT_EQ(score.gameScore, 100 * static_cast<int>(c.framesPerSuccess.size()));
    level_->removeChild(bar);
  }
}

// The second success arrives after ten ticks of a window of 15. It adds its 100 points at once,
// but the window still closes after 15 ticks, not 25.
TEST_F(LevelPieces, ASuccessInsideAnOpenWindowDoesNotLengthenIt) {
  auto bar = add("Bar", "gameBar");
  cl::ScoreBar score;
  score.updateScoreBar();
  int ticks = 0;
  // The window's own flag ends the loop, so the count of ticks is the measured length of the
  // window.
  for (; score.barFilling; ++ticks) {
    if (ticks == 10) score.updateScoreBar();
    score.barTick({15, 5}, bar.get());
  }
  EXPECT_EQ(ticks, 15);
  EXPECT_EQ(score.gameScore, 200);
}

// The target frame is held to the range 1 to 100: 2 - 2 = 0 becomes 1, and 99 + 3 = 102 becomes
// 100. The middle case, 5 - 3 = 2, shows that moves inside the range are left alone.
TEST_F(LevelPieces, TheBarStaysBetweenItsFirstAndFullFrames) {
  auto bar = add("Bar", "gameBar");
  const struct {
    int from;
    int by;
    int to;
  } cases[] = {{2, -2, 1}, {5, -3, 2}, {1, -1, 1}, {99, 3, 100}, {100, 1, 100}};
  for (const auto& c : cases) {
    bar->gotoAndStop(c.from);
    cl::moveBar(bar.get(), c.by);
    EXPECT_EQ(bar->currentFrame(), c.to) << c.from << " by " << c.by;
  }
  cl::moveBar(nullptr, 1);  // a scene without a bar
}

TEST_F(LevelPieces, TheBubbleOpensOnItsDelayWithTheKeyAndOnlyWhenClosed) {
  auto bubble = add("Bubble", "bubble");
  cl::BubbleSlot slot;
  // Without a request the delay does not run, so twice its length passes and nothing opens.
  for (int tick = 0; tick < 10; ++tick) EXPECT_FALSE(slot.bubbleTick(bubble.get(), 5));
  slot.request("fr_milk");
  std::vector<int> opened;
  for (int tick = 1; tick <= 10; ++tick)
    if (slot.bubbleTick(bubble.get(), 5)) opened.push_back(tick);
  // One request opens the bubble once: the ticks go on to 10, and a second opening there would add
  // another entry.
  EXPECT_EQ(opened, std::vector<int>{5});
  EXPECT_EQ(bubble->getChildByName("hint")->asMovieClip()->currentLabel(), "fr_milk");
  // Opening only starts the clip. The bubble does not count as shown until it has played on to
  // frame 3, so code that waits for the hint must ask bubbleShows and not rely on the tick that
  // opened it.
  EXPECT_FALSE(cl::bubbleShows(bubble.get()));
  rt_.ticks(2);
  EXPECT_TRUE(cl::bubbleShows(bubble.get()));

  // A new request while the bubble is open waits until it is closed.
  slot.request("fr_apple");
  // Ten ticks are twice the delay, so a request that ignored the open bubble would have fired
  // here.
  for (int tick = 0; tick < 10; ++tick) EXPECT_FALSE(slot.bubbleTick(bubble.get(), 5));
  cl::closeBubble(bubble.get());
  EXPECT_EQ(bubble->currentFrame(), 1);
  // The ticks spent waiting for the bubble to close do not count towards the delay: four more
  // ticks give nothing and the fifth opens it.
  for (int tick = 1; tick < 5; ++tick) EXPECT_FALSE(slot.bubbleTick(bubble.get(), 5));
  EXPECT_TRUE(slot.bubbleTick(bubble.get(), 5));
}

TEST_F(LevelPieces, ALadderClimbsByItsTableAndLeavesOtherLabels) {
  auto face = add("Face", "face");
  // A rung gives the label it starts from, the label it leads to, and one or two cues played in
  // that order. The last two rungs lead to each other, so the face alternates between sobbing and
  // crying and the climb does not run out.
  constexpr cl::Rung kLadder[] = {{"normal", "watch", "watch"},
                                  {"watch", "tense", "tense"},
                                  {"tense", "sobbing", "sob"},
                                  {"sobbing", "crying", "stopSob", "cry"},
                                  {"crying", "sobbing", "stopCry", "sob"}};
  std::vector<std::string> cues;
  const auto cue = [&](const std::string& c) { cues.push_back(c); };
  std::vector<std::string> labels;
  // Each call climbs a single rung, although the label just reached may itself start another one.
  // Six calls give six labels but nine cues, because the three steps between sobbing and crying
  // play two each.
  for (int step = 0; step < 6; ++step) {
    EXPECT_TRUE(cl::climb(face.get(), kLadder, cue));
    labels.push_back(face->currentLabel());
  }
  EXPECT_EQ(labels,
            (std::vector<std::string>{"watch", "tense", "sobbing", "crying", "sobbing", "crying"}));
  EXPECT_EQ(cues, (std::vector<std::string>{"watch", "tense", "sob", "stopSob", "cry", "stopCry",
                                            "sob", "stopSob", "cry"}));

  // This table starts from "normal" alone, so a face already on "watch" is neither moved nor given
  // a cue. The false result lets the caller tell that from a climb, and a missing face gives the
  // same answer.
  constexpr cl::Rung kWrongDrop[] = {{"normal", "tense", "tense"}};
  face->gotoAndStop("watch");
  cues.clear();
  EXPECT_FALSE(cl::climb(face.get(), kWrongDrop, cue));
  EXPECT_EQ(face->currentLabel(), "watch");
  EXPECT_TRUE(cues.empty());
  EXPECT_FALSE(cl::climb(nullptr, kWrongDrop, cue));
}

// A level class with the counters a looping clip counts in.
class CountingLevel : public engine::MovieClip, public cl::LevelHost {
 public:
  void playEffects(const std::string& cue) override { cues.push_back(cue); }
  // Looks the name up in kCalls and reports whether an entry was found. An operation missing from
  // that table cannot be reached by name, even if the class has a method called so.
  bool callLevel(const std::string& method) override {
    return cl::callByName<CountingLevel>(*this, kCalls, method);
  }
  void done() { ++doneCount; }

  int passes = 0;
  int doneCount = 0;
  std::vector<std::string> cues;

 private:
  // An entry may hold a member function or a lambda without captures that is handed the level. The
  // second kind serves operations that are not methods of the class itself.
  static constexpr cl::LevelCall<CountingLevel> kCalls[] = {
      {"done", &CountingLevel::done},
      {"handOn", [](CountingLevel& level) { level.passes += 10; }},
  };
};

TEST_F(LevelPieces, ClipsCallALevelsMethodsAndHandedOnOperationsByName) {
  auto level = std::make_shared<CountingLevel>();
  EXPECT_TRUE(level->callLevel("done"));
  EXPECT_TRUE(level->callLevel("handOn"));
  // A name that is not in the table returns false and runs nothing, which the counts below
  // confirm: one call of "done" and a single 10 from "handOn".
  EXPECT_FALSE(level->callLevel("Done")) << "names match exactly";
  EXPECT_FALSE(level->callLevel(""));
  EXPECT_EQ(level->doneCount, 1);
  EXPECT_EQ(level->passes, 10);
}

// The clip vocabulary's view of a CountingLevel: its cues, its operations by
// name and its counter "passes".
class CountingStage : public cl::ClipStage {
 public:
  // Keeps a reference and no ownership, so the level must outlive this view of it.
  explicit CountingStage(CountingLevel& level) : level_(level) {}
  engine::DisplayObject& level() override { return level_; }
  void playEffects(const std::string& cue) override { level_.playEffects(cue); }
  bool callLevel(const std::string& method) override { return level_.callLevel(method); }
  engine::DisplayObject* find(const std::string&) override { return nullptr; }
  // Hands out the address of the level's own field, so that a counting step changes the level
  // itself. Other names give null.
  int* counter(std::string_view name) override {
    return name == "passes" ? &level_.passes : nullptr;
  }

 private:
  CountingLevel& level_;
};

class CountingGame : public cl::ClipGame {
 public:
  std::unique_ptr<cl::ClipStage> stage(const engine::MovieClip& clip,
                                       const cl::Owner& owner) const override {
    // Searches only the parents in the range owner.up and accepts one that is a CountingLevel. If
    // there is none, the clip gets no stage.
    auto* level = cl::owningLevel<CountingLevel>(clip, owner.up);
    return level ? std::make_unique<CountingStage>(*level) : nullptr;
  }
  void stopSound(int) const override {}
};

TEST_F(LevelPieces, CountedPassesEndOnTheirCountAndTheLevelIsFoundByClass) {
  using namespace cl::steps;
  const std::vector<Step> done{stop(), call("done")};
  // In the first two cases the steps in done run inside the counting step when the count is
  // reached. In the third, loopUntil jumps away while the count is short, and the steps after it
  // run only on the pass that reaches 3.
  const struct {
    const char* name;
    std::vector<Step> steps;
    bool loopsBack;                  // a pass that does not end plays again from "loop"
    std::vector<int> doneAfterPass;  // the level's doneCount after each of 7 passes
  } cases[] = {
      // Back to 0 after 3 passes: again after 6.
      {"countReset", {countReset("passes", 3, done)}, false, {0, 0, 1, 1, 1, 2, 2}},
      // The count is kept: once only.
      {"countTo", {countTo("passes", 3, done)}, false, {0, 0, 1, 1, 1, 1, 1}},
      {"loopUntil",
       {count("passes"), loopUntil("passes", 3, "loop"), stop(), call("done")},
       true,
       {0, 0, 1, 1, 1, 2, 2}},
  };
  const CountingGame game;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The loop sits in a holder inside the level, as a body in a face.
    auto level = std::make_shared<CountingLevel>();
    auto holder = engine::make<engine::MovieClip>();
    level->addChild(holder);
    auto loop = domain_->create<engine::MovieClip>("Loop", holder.get());
    holder->addChild(loop);
    // The range {2, 2} means exactly two parents up: the first is the holder, the second the
    // level. The steps are tied to frame 8.
    cl::scriptClip(*loop, game, {.level = 1, .up = {2, 2}}, {{8, c.steps}});
    std::vector<int> doneAfter;
    for (int pass = 0; pass < 7; ++pass) {
      const int before = level->doneCount;
      // Stepping back to frame 7 makes each pass enter frame 8 anew, so its steps run once for
      // each turn of the loop.
      loop->gotoAndStop(7);
      loop->gotoAndPlay(8);
      doneAfter.push_back(level->doneCount);
      if (level->doneCount > before) {
        EXPECT_FALSE(loop->isPlaying()) << "the last pass stops the clip";
      } else if (c.loopsBack) {
        // Frame 4 carries the label "loop" in the fixture's library.
        EXPECT_EQ(loop->currentFrame(), 4) << "a pass plays on from the loop's start";
      }
    }
    EXPECT_EQ(doneAfter, c.doneAfterPass);
  }
}

TEST_F(LevelPieces, StopAndCallReachesTheLevelByNameAndCuesAtAFrame) {
  using namespace cl::steps;
  const CountingGame game;
  auto level = std::make_shared<CountingLevel>();
  auto loop = domain_->create<engine::MovieClip>("Loop", level.get());
  level->addChild(loop);
  cl::scriptClip(
      *loop, game, {.level = 1},
      {{3, {cue("drop")}}, {5, {stop(), call("done")}}, {6, {stop(), call("noSuchOperation")}}});
  loop->gotoAndStop(3);
  // Entering with gotoAndPlay leaves the halt to the stop() step; gotoAndStop would make the next
  // check pass without it.
  loop->gotoAndPlay(5);
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_EQ(level->doneCount, 1);
  EXPECT_EQ(level->cues, std::vector<std::string>{"drop"});
  // An operation the level does not know is passed over: the count of done stays at 1 and nothing
  // is thrown.
  loop->gotoAndStop(6);
  EXPECT_EQ(level->doneCount, 1);
  // Out of reach: the level is looked for one to three parents up only.
  EXPECT_EQ(cl::owningLevel<CountingLevel>(*loop, {2, 3}), nullptr);
  // The clip sits directly in the level, so the level is parent 1, which the range {2, 3} above
  // skips.
  EXPECT_EQ(cl::levelAt<CountingLevel>(*loop, 1), level.get());
}

TEST_F(LevelPieces, AWrongDropFliesHomeInFourTenthsOfASecondRefusingTaps) {
  auto copy = engine::make<engine::Sprite>();
  auto home = engine::make<engine::Sprite>();
  level_->addChild(home);
  level_->addChild(copy);
  home->setX(100);
  home->setY(200);
  int finished = 0;
  cl::DragCopy drag;
  // The callback runs when the flight ends. It captures drag and finished by reference, so both
  // must live as long as the flight; parking depends on restoreHome having had something to
  // restore.
  drag.initTweens([&] {
    if (drag.restoreHome()) drag.park();
    ++finished;
  });
  drag.carry(copy, home);
  // The original is hidden while its copy is carried, and the check for visibility after the
  // flight proves that restoreHome brings it back.
  home->setVisible(false);
  EXPECT_FALSE(copy->mouseEnabled());
  rt_.pointer().move(400, 300);
  ASSERT_TRUE(drag.flyBack({home->x(), home->y()}));
  int ticks = 0;
  // The limit of 100 ticks turns a flight that never ends into a failed count instead of an
  // endless loop.
  for (; drag.flying() && ticks < 100; ++ticks) rt_.tick();
  // 0.4 s at 60 ticks a second.
  EXPECT_EQ(ticks, 24);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(home->visible());
  EXPECT_FALSE(drag.dragObject);
  EXPECT_FALSE(drag.targetObject);
  EXPECT_EQ(copy->x(), cl::kParkedX);
  // Nothing is carried any more, so there is nothing to fly and the call is refused.
  EXPECT_FALSE(drag.flyBack({0, 0}));
}

// A level with drop rules: the first rule that holds runs, once.
struct RuledLevel {
  std::vector<std::string> ran;
};

TEST(LevelRules, TheFirstRuleThatHoldsRunsAndNoneIsAMiss) {
  using Rule = cl::Rule<RuledLevel, cl::Pickup>;
  // Order matters here: a demand of "h_tea" on the tray fits both of the last two rows, and the
  // row with the effect wins because it stands first. The last row names no hit, which the test's
  // condition takes as any place.
  static constexpr Rule kRules[] = {
      {"Dcup", "", "h_cup", "table", [](RuledLevel& l) { l.ran.push_back("cup on table"); }},
      {"Dcup", "", "h_cup", "tray", [](RuledLevel& l) { l.ran.push_back("cup on tray"); }},
      {"Dcup", "", "h_tea", "tray", [](RuledLevel& l) { l.ran.push_back("tea"); }},
      {"Dcup", "", "h_tea", "", nullptr, {.home = "shelf", .copyFrame = 2}},
  };
  // The condition belongs to the caller, not to the table. The returned lambda copies the two
  // string views, which point at literals and so stay valid after this call.
  const auto at = [](std::string_view demand, std::string_view hit) {
    return [=](const Rule& r) { return r.demand == demand && (r.hit.empty() || r.hit == hit); };
  };
  RuledLevel level;
  EXPECT_TRUE(cl::applyFirst(level, kRules, at("h_cup", "tray")));
  EXPECT_TRUE(cl::applyFirst(level, kRules, at("h_tea", "tray")));
  EXPECT_FALSE(cl::applyFirst(level, kRules, at("h_milk", "tray")));
  EXPECT_EQ(level.ran, (std::vector<std::string>{"cup on tray", "tea"}));
  // A rule with no effect still matches; what it carries besides is there.
  const Rule* kept = cl::firstRule(kRules, at("h_tea", "floor"));
  // An ASSERT, because the next lines read through the pointer.
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->more.home, "shelf");
  EXPECT_EQ(kept->more.copyFrame, 2);
  // The result says that a rule matched, not that an effect ran: this row's effect is null, so
  // true comes back and ran stays at two entries.
  EXPECT_TRUE(cl::applyFirst(level, kRules, at("h_tea", "floor")));
  EXPECT_EQ(level.ran.size(), 2U);
}

// A level table may list its rows in any order and name its classes apart
// from their numbers; the container and the music read them by number, and a
// table that misses or repeats a number is refused.
TEST(LevelTable, ClassesAndMusicGoByLevelNumber) {
  // A row type may add to LevelEntry, and the table functions take the derived rows. The doubled
  // braces in the tables come from this: the inner pair fills the base.
  struct Row : cl::LevelEntry {};
  static constexpr Row kRows[] = {{{.level = 2, .className = "Step1_Game", .music = 7}},
                                  {{.level = 1, .className = "Step5_Game", .music = 4}},
                                  {{.level = 3, .className = "Step2_Game", .music = 7}}};
  // Proves that the table can be put in order at compile time. Index 0 holds level 1, which is
  // listed second here.
  static_assert(cl::levelClasses(kRows)[0] == kRows[1].className);
  EXPECT_EQ(cl::levelClasses(kRows),
            (std::array<const char*, 3>{"Step5_Game", "Step1_Game", "Step2_Game"}));
  EXPECT_EQ(cl::levelMusic(kRows), (std::array<int, 3>{4, 7, 7}));
  ASSERT_NE(cl::levelRow(kRows, 3), nullptr);
  EXPECT_STREQ(cl::levelRow(kRows, 3)->className, "Step2_Game");
  // Level numbers start at 1 and end at the number of rows; one beyond either end gives null.
  EXPECT_EQ(cl::levelRow(kRows, 4), nullptr);
  EXPECT_EQ(cl::levelRow(kRows, 0), nullptr);

  // Two rows must carry the numbers 1 and 2. The first table has 1 twice, the second jumps to 3.
  // Both are checked at run time, where the refusal can be caught; in a constant expression it
  // would stop the build.
  const Row repeated[] = {{{.level = 1, .className = "A"}}, {{.level = 1, .className = "B"}}};
  const Row beyond[] = {{{.level = 1, .className = "A"}}, {{.level = 3, .className = "B"}}};
  EXPECT_THROW(cl::levelClasses(repeated), std::logic_error);
  EXPECT_THROW(cl::levelMusic(beyond), std::logic_error);
}

}  // namespace

namespace {

// A level step that names a part its scene lacks says so, with the level and
// its frame; a probe for a part some scenes lack says nothing.
TEST(LevelScene, AMissingPartIsSaidAProbeIsQuiet) {
  engine::Runtime rt(support::quietOptions());
  auto level = std::make_shared<engine::MovieClip>();
  level->setClassName("Step2_Farm");
  auto pig = std::make_shared<engine::MovieClip>();
  pig->setName("pig1");
  level->addChild(pig);
  // The scene is given only the level, yet its messages land in the console of the runtime made
  // above, so that runtime has to exist first.
  common::levels::LevelScene scene(*level);
  // Clears whatever was written during the setup, since the checks compare the whole text.
  rt.console().clear();
  EXPECT_EQ(scene.clip("pig1"), pig.get());
  EXPECT_EQ(scene.probe("pig2"), nullptr);
  EXPECT_EQ(rt.console().text(), "");
  EXPECT_EQ(scene.clip("pig2"), nullptr);
  // The part "pig1" exists and only its "txt" is missing, yet the message gives the full path that
  // was asked for.
  EXPECT_EQ(scene.text("pig1.txt"), nullptr);
  EXPECT_EQ(rt.console().text(),
            "Missing part pig2 in Step2_Farm (frame 1)\n"
            "Missing part pig1.txt in Step2_Farm (frame 1)\n");
}

}  // namespace
