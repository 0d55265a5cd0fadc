#include <gtest/gtest.h>

#include "engine/code/Domain.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "support/Headless.h"

using namespace engine;

namespace {

constexpr const char* kLibrary = R"({
  // Fixture timelines for the tick-order and go-to rules.
  "symbols": [
    {"name": "Panel", "frames": 20, "stops": [1]},
    {"name": "Bubble", "frames": 5, "stops": [1]},
    {"name": "Anim", "frames": 10},
    {"name": "Plain", "frames": 10},
    {"name": "Holder", "frames": 12, "labels": {"idle": 1, "show": 5, "hide": 9}, "stops": "all",
     "children": [
       {"name": "back", "box": [0, 0, 10, 10]},
       {"name": "anim", "symbol": "Anim", "label": "show"},
       {"name": "part", "box": [0, 0, 5, 5], "from": 1, "to": 3},
       {"name": "part", "box": [0, 0, 5, 5], "from": 4, "to": 6},
       {"name": "front", "box": [0, 0, 10, 10]}
     ]},
    {"name": "Built", "frames": 3, "children": [{"name": "inner", "symbol": "Anim"}]}
  ]
})";

// Records the tick and frame of every frame action it runs.
class Anim : public MovieClip {
 public:
  Anim() {
    for (int f = 1; f <= totalFrames(); ++f)
      addFrameScript(f, [this, f] { log.push_back({Runtime::current().tickCount(), f}); });
  }
  std::vector<std::pair<std::uint64_t, int>> log;
};

// A symbol class: its frame-1 children exist before this constructor body.
class Built : public MovieClip {
 public:
  Built() {
    innerFoundInConstructor = getChildByName("inner") != nullptr;
    addFrameScript(1, [this] { ++frameOneRuns; });
  }
  bool innerFoundInConstructor = false;
  int frameOneRuns = 0;
};

struct TimelineTest : ::testing::Test {
  Runtime rt{support::quietOptions()};
  std::shared_ptr<Domain> domain = std::make_shared<Domain>(rt.rootDomain());

  void SetUp() override {
    auto load = SymbolLibrary::fromJson(kLibrary, "timeline.json");
    ASSERT_TRUE(load.ok()) << load.errors.front();
    domain->addLibrary(load.library);
    domain->registerClass<Anim>("Anim");
    domain->registerClass<Built>("Built");
  }
  template <class T = MovieClip>
  std::shared_ptr<T> onStage(const std::string& symbol) {
    auto clip = domain->create<T>(symbol);
    rt.stage().addChild(clip);
    return clip;
  }
};

}  // namespace

TEST_F(TimelineTest, PanelSentToFrameTwoShowsFrameFifteenThirteenTicksLater) {
  auto panel = onStage("Panel");
  rt.ticks(3);
  ASSERT_EQ(panel->currentFrame(), 1);
  bool sent = false;
  panel->addEventListener(Event::ENTER_FRAME, [&](Event&) {
    if (!sent) panel->gotoAndPlay(2), sent = true;
  });
  rt.tick();
  EXPECT_EQ(panel->currentFrame(), 2);
  rt.ticks(13);
  EXPECT_EQ(panel->currentFrame(), 15);
}

TEST_F(TimelineTest, ClipShownAtALabelRunsFrameNActionNMinusOneTicksLater) {
  auto holder = onStage("Holder");
  rt.ticks(2);
  holder->gotoAndStop("show");
  std::uint64_t sentAt = rt.tickCount();
  auto anim = holder->child<Anim>("anim");
  ASSERT_TRUE(anim);
  ASSERT_FALSE(anim->log.empty());
  EXPECT_EQ(anim->log.front(), (std::pair<std::uint64_t, int>{sentAt, 1}));  // inside the go-to
  rt.ticks(6);
  ASSERT_GE(anim->log.size(), 7u);
  EXPECT_EQ(anim->log[6], (std::pair<std::uint64_t, int>{sentAt + 6, 7}));
}

TEST_F(TimelineTest, BubblePlayedFromFrameTwoStopsAtFrameThreeOnTheNextTick) {
  auto bubble = onStage("Bubble");
  rt.tick();
  std::vector<std::string> order;
  bubble->addFrameScript(3, [&] {
    bubble->stop();
    order.push_back("callback@" + std::to_string(rt.tickCount()));
  });
  bool sent = false;
  bubble->addEventListener(Event::ENTER_FRAME, [&](Event&) {
    order.push_back("enter@" + std::to_string(rt.tickCount()));
    if (!sent) bubble->gotoAndPlay(2), sent = true;
  });
  rt.ticks(3);
  EXPECT_EQ(order, (std::vector<std::string>{"enter@2", "enter@3", "callback@3", "enter@4"}));
  EXPECT_EQ(bubble->currentFrame(), 3);
}

TEST_F(TimelineTest, GotoAndPlayOneOnAClipRestingOnFrameOnePlaysOn) {
  auto bubble = onStage("Bubble");
  int stops = 0;
  bubble->addFrameScript(1, [&] { ++stops; });
  rt.ticks(2);
  ASSERT_EQ(stops, 1);
  ASSERT_FALSE(bubble->isPlaying());
  bubble->gotoAndPlay(1);
  EXPECT_EQ(stops, 1);
  rt.tick();
  EXPECT_EQ(bubble->currentFrame(), 2);
}

TEST_F(TimelineTest, GotoRunsAtOnceNestsAndDropsStaleActions) {
  auto anim = onStage<Anim>("Anim");
  rt.tick();
  int seenValue = 0, value = 0;
  anim->addFrameScript(5, [&] { seenValue = value; });
  value = 7;
  anim->gotoAndStop(5);
  EXPECT_EQ(seenValue, 7);  // the action saw the state set before the go-to
  EXPECT_EQ(anim->currentFrame(), 5);

  // A go-to from inside an action runs the new frame's action inside it.
  std::vector<int> order;
  anim->addFrameScript(6, [&] {
    order.push_back(6);
    anim->gotoAndStop(8);
    order.push_back(-6);
  });
  anim->addFrameScript(8, [&] { order.push_back(8); });
  anim->gotoAndStop(6);
  EXPECT_EQ(order, (std::vector<int>{6, 8, -6}));

  // Moved by an earlier action of the same tick: the waiting action is dropped.
  auto other = onStage<Anim>("Anim");
  rt.tick();
  other->play();
  other->gotoAndPlay(2);
  other->log.clear();
  anim->addFrameScript(8, [&] { other->gotoAndStop(9); });
  anim->gotoAndPlay(7);  // next tick: anim enters 8, other enters 3
  auto before = other->log.size();
  rt.tick();
  ASSERT_GT(other->log.size(), before);
  for (auto& [t, f] : other->log) EXPECT_NE(f, 3) << "stale frame 3 action ran";
  EXPECT_EQ(other->currentFrame(), 9);
}

TEST_F(TimelineTest, GotoTheCurrentFrameChangesNothingButPlayState) {
  auto holder = onStage("Holder");
  holder->gotoAndStop("show");
  auto anim = holder->child<Anim>("anim");
  auto runs = anim->log.size();
  holder->gotoAndPlay("show");
  EXPECT_EQ(holder->child<Anim>("anim"), anim);  // no child rebuilt
  EXPECT_EQ(anim->log.size(), runs);
  EXPECT_TRUE(holder->isPlaying());
}

TEST_F(TimelineTest, MissingLabelOrFrameIsReportedAndChangesNothing) {
  auto holder = onStage("Holder");
  std::vector<std::string> errors;
  rt.rootDomain()->addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, [&](Event& e) {
    errors.push_back(static_cast<UncaughtErrorEvent&>(e).message);
  });
  holder->gotoAndStop("nowhere");
  holder->gotoAndPlay(40);
  EXPECT_EQ(holder->currentFrame(), 1);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("nowhere"), std::string::npos);
}

TEST_F(TimelineTest, LabelsAndFrameLabels) {
  auto holder = onStage("Holder");
  holder->gotoAndStop(6);
  EXPECT_EQ(holder->currentLabel(), "show");
  EXPECT_EQ(holder->currentFrameLabel(), "");
  holder->gotoAndStop("hide");
  EXPECT_EQ(holder->currentFrameLabel(), "hide");
  holder->gotoAndStop(12);
  holder->nextFrame();  // neither wraps
  EXPECT_EQ(holder->currentFrame(), 12);
  holder->gotoAndStop(1);
  holder->prevFrame();
  EXPECT_EQ(holder->currentFrame(), 1);
}

TEST_F(TimelineTest, SpanChildrenAreFreshPersistentRemovedAndAtTheirDepth) {
  auto holder = onStage("Holder");
  auto names = [&] {
    std::vector<std::string> out;
    for (auto& c : holder->children()) out.push_back(c->name());
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"back", "part", "front"}));
  auto firstPart = holder->getChildByName("part");
  holder->gotoAndStop(2);
  EXPECT_EQ(holder->getChildByName("part"), firstPart);  // same span: same object
  holder->gotoAndStop(4);                                // the name's second span
  auto secondPart = holder->getChildByName("part");
  EXPECT_NE(secondPart, firstPart);
  holder->gotoAndStop(5);
  EXPECT_EQ(names(), (std::vector<std::string>{"back", "anim", "part", "front"}));
  auto anim = holder->child<Anim>("anim");
  anim->setX(33);  // state kept while the holder moves inside the span
  holder->gotoAndStop(7);
  EXPECT_EQ(holder->child<Anim>("anim"), anim);
  EXPECT_EQ(anim->x(), 33);
  holder->gotoAndStop(10);
  EXPECT_EQ(holder->getChildByName("anim"), nullptr);
  EXPECT_EQ(anim->parent(), nullptr);
  holder->gotoAndStop(5);  // entered again from outside: a fresh clip at its frame 1
  auto again = holder->child<Anim>("anim");
  EXPECT_NE(again, anim);
  EXPECT_EQ(again->currentFrame(), 1);
  EXPECT_EQ(again->x(), 0);
}

TEST_F(TimelineTest, RemovedClipRunsNoFurtherAction) {
  auto holder = onStage("Holder");
  holder->gotoAndStop("show");
  auto anim = holder->child<Anim>("anim");
  rt.ticks(2);
  auto runs = anim->log.size();
  holder->gotoAndStop("hide");
  rt.ticks(5);
  EXPECT_EQ(anim->log.size(), runs);
}

TEST_F(TimelineTest, FrameOneTimingOfNewClips) {
  // Created from code: no advance in the first tick; frame 1 runs after enter-frame.
  auto anim = domain->create<Anim>("Anim");
  rt.stage().addChild(anim);
  std::vector<std::string> order;
  anim->addEventListener(Event::ENTER_FRAME, [&](Event&) { order.push_back("enter"); });
  anim->addFrameScript(1, [&] { order.push_back("frame1"); });
  rt.tick();
  EXPECT_EQ(anim->currentFrame(), 1);
  EXPECT_EQ(order, (std::vector<std::string>{"enter", "frame1"}));
  rt.tick();
  EXPECT_EQ(anim->currentFrame(), 2);

  // Created by a tick's advance: frame 1 runs in that tick's frame-action step.
  auto holder = onStage("Holder");
  rt.tick();
  holder->gotoAndStop(4);
  holder->play();
  rt.tick();  // holder moves to 5 and creates "anim"
  auto spanned = holder->child<Anim>("anim");
  ASSERT_TRUE(spanned);
  ASSERT_EQ(spanned->log.size(), 1u);
  EXPECT_EQ(spanned->log[0], (std::pair<std::uint64_t, int>{rt.tickCount(), 1}));
  rt.tick();
  EXPECT_EQ(spanned->currentFrame(), 2);
}

TEST_F(TimelineTest, SymbolClassHasItsChildrenBeforeItsConstructorBody) {
  auto built = onStage<Built>("Built");
  EXPECT_TRUE(built->innerFoundInConstructor);
  EXPECT_EQ(built->className(), "Built");
  rt.tick();
  EXPECT_EQ(built->frameOneRuns, 1);
  // Its library child started with it: frame 1 in the same step, no advance yet.
  auto inner = built->child<Anim>("inner");
  ASSERT_EQ(inner->log.size(), 1u);
  rt.tick();
  EXPECT_EQ(inner->currentFrame(), 2);
}

TEST_F(TimelineTest, ClipRemovingItselfOrItsWholeLevelInsideItsAction) {
  auto level = domain->create<MovieClip>("Holder");
  rt.stage().addChild(level);
  level->gotoAndStop("show");
  std::weak_ptr<MovieClip> weakLevel = level;
  auto anim = level->child<Anim>("anim");
  std::weak_ptr<Anim> weakAnim = anim;
  Anim* raw = anim.get();
  anim->addFrameScript(3, [&, raw] {
    rt.stage().removeChild(level.get());
    level.reset();  // the whole level is discarded here
    raw->setX(5);   // still valid until the action returns
    raw->stop();
  });
  anim.reset();
  rt.ticks(4);
  EXPECT_TRUE(weakLevel.expired());
  EXPECT_TRUE(weakAnim.expired());
}

TEST_F(TimelineTest, CodeRunWhileClipsAdvanceMayDiscardTheLevelTheyAreIn) {
  // A level holding a holder about to change its "part" and a playing clip
  // after it. The new "part" joining the holder as clips advance discards
  // the whole level; the advance goes on through what it was in.
  auto level = make<Sprite>();
  auto holder = domain->create<MovieClip>("Holder");
  auto after = domain->create<Anim>("Anim");
  level->addChild(holder);
  level->addChild(after);
  rt.stage().addChild(level);
  rt.tick();
  holder->gotoAndStop(3);
  holder->play();
  std::weak_ptr<Sprite> weakLevel = level;
  std::weak_ptr<MovieClip> weakHolder = holder;
  level->addEventListener(Event::ADDED, [&](Event&) {
    if (!level) return;
    rt.stage().removeChild(level.get());
    level.reset();
  });
  holder.reset();
  rt.tick();
  EXPECT_TRUE(weakLevel.expired());
  EXPECT_TRUE(weakHolder.expired());
  EXPECT_EQ(after->currentFrame(), 2);
  EXPECT_EQ(after->log.size(), 1u);  // off the stage when frame actions ran
}

TEST_F(TimelineTest, InstanceNamesAndOneFrameClips) {
  auto a = make<MovieClip>();
  auto b = make<MovieClip>();
  EXPECT_EQ(a->name().rfind("instance", 0), 0u);
  EXPECT_NE(a->name(), b->name());
  rt.stage().addChild(a);
  int runs = 0;
  a->addFrameScript(1, [&] { ++runs; });
  rt.ticks(5);
  EXPECT_EQ(runs, 1);  // a one-frame clip never re-enters its frame by playing
}

TEST_F(TimelineTest, PlayingClipWrapsAndRunsFrameOneAgain) {
  auto anim = onStage<Anim>("Anim");
  rt.ticks(11);  // frame 1 on tick 1, frames 2..10 on ticks 2..10, frame 1 again on tick 11
  ASSERT_EQ(anim->currentFrame(), 1);
  EXPECT_EQ(anim->log.back(), (std::pair<std::uint64_t, int>{11, 1}));
}

TEST_F(TimelineTest, ActionWaitsOnlyForTheTickItsFrameWasEntered) {
  // Enter-frame takes the clip off the stage right after it entered frame 3;
  // four ticks later it comes back, playing or stopped.
  struct Case {
    const char* what;
    bool stopWhenRemoved;
    bool backInEnterFrame;
  };
  for (const Case& c : {Case{"back in enter-frame, playing", false, true},
                        Case{"back between ticks, stopped", true, false}}) {
    SCOPED_TRACE(c.what);
    auto anim = onStage<Anim>("Anim");
    auto level = make<Sprite>();
    rt.stage().addChild(level);
    std::uint64_t start = rt.tickCount();
    rt.ticks(2);  // frame 1, then frame 2
    level->addEventListener(Event::ENTER_FRAME, [&](Event&) {
      if (rt.tickCount() == start + 3) {
        rt.stage().removeChild(anim.get());
        if (c.stopWhenRemoved) anim->stop();
      }
      if (c.backInEnterFrame && rt.tickCount() == start + 7) rt.stage().addChild(anim);
    });
    rt.ticks(4);
    if (!c.backInEnterFrame) rt.stage().addChild(anim);
    rt.ticks(2);
    std::vector<std::pair<std::uint64_t, int>> expected{{start + 1, 1}, {start + 2, 2}};
    if (!c.stopWhenRemoved) expected.push_back({start + 8, 4});
    EXPECT_EQ(anim->log, expected);
    rt.stage().removeChildren();
  }
}

TEST_F(TimelineTest, ParentActionRunsBeforeChildWhateverLiesBetween) {
  // A tree built from code: 'C' is a clip, 'S' a plain sprite, each holding
  // the next. Frame-1 actions run from the root down, on the stage or off it,
  // whichever object was created first.
  for (std::string shape : {"CC", "CSC", "CSSC", "SCSC", "CSCSC"}) {
    for (bool bottomUp : {false, true}) {
      for (bool staged : {false, true}) {
        SCOPED_TRACE(shape + (bottomUp ? " made bottom-up" : " made top-down") +
                     (staged ? " on the stage" : " off the stage"));
        std::vector<std::shared_ptr<DisplayObjectContainer>> chain(shape.size());
        std::vector<int> ran;
        auto makeAt = [&](std::size_t i) {
          if (shape[i] == 'S') {
            chain[i] = make<Sprite>();
            return;
          }
          auto clip = make<MovieClip>();
          clip->addFrameScript(1, [&ran, i] { ran.push_back(static_cast<int>(i)); });
          chain[i] = clip;
        };
        for (std::size_t k = 0; k < shape.size(); ++k) makeAt(bottomUp ? shape.size() - 1 - k : k);
        for (std::size_t i = 0; i + 1 < shape.size(); ++i) chain[i]->addChild(chain[i + 1]);
        if (staged) rt.stage().addChild(chain[0]);
        rt.tick();
        std::vector<int> expected;
        for (std::size_t i = 0; i < shape.size(); ++i)
          if (shape[i] == 'C') expected.push_back(static_cast<int>(i));
        EXPECT_EQ(ran, expected);
        rt.stage().removeChildren();
      }
    }
  }
}

TEST_F(TimelineTest, SpanChildRemovedByCodeStaysAwayUntilItsSpanIsEnteredAgain) {
  // "part" is on frames 1-3 of the holder (another "part" is on 4-6). Code
  // removes it on frame `at`, keeping a reference or not, then the holder moves.
  enum class Move { GoTo, Play, Prev };
  struct Case {
    const char* what;
    int at;
    std::vector<std::pair<Move, int>> moves;  // the frame for a go-to
    bool back;                                // a fresh "part" is on frames 1-3
  };
  const std::vector<Case> cases{
      {"go-to inside the span, backwards", 3, {{Move::GoTo, 2}}, false},
      {"go-to inside the span, forwards", 1, {{Move::GoTo, 3}}, false},
      {"playing inside the span", 1, {{Move::Play, 0}, {Move::Play, 0}}, false},
      {"go-to out and back", 3, {{Move::GoTo, 4}, {Move::GoTo, 2}}, true},
      {"prevFrame back into the span", 3, {{Move::GoTo, 4}, {Move::Prev, 0}}, true},
      {"playing round to frame 1", 2, {{Move::GoTo, 12}, {Move::Play, 0}}, true},
  };
  for (const Case& c : cases) {
    for (bool held : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (held ? ", code holds it" : ", code dropped it"));
      auto holder = onStage("Holder");
      rt.tick();
      holder->gotoAndStop(c.at);
      auto removed = holder->removeChild(holder->getChildByName("part"));
      std::weak_ptr<DisplayObject> weakRemoved = removed;
      if (!held) removed.reset();
      for (auto [move, frame] : c.moves) {
        if (move == Move::GoTo) holder->gotoAndStop(frame);
        if (move == Move::Prev) holder->prevFrame();
        if (move == Move::Play) {
          holder->play();
          rt.tick();
        }
      }
      ASSERT_LE(holder->currentFrame(), 3);
      auto part = holder->getChildByName("part");
      if (c.back) {
        ASSERT_TRUE(part);
        EXPECT_NE(part, weakRemoved.lock());
      } else {
        EXPECT_FALSE(part);
      }
      rt.stage().removeChildren();
    }
  }
}

TEST_F(TimelineTest, ActionGivenAfterItsFrameWasEnteredRunsIfStepThreeHasNotPassedTheClip) {
  // Two clips without actions; in one tick, after step 1 took them to a new
  // frame, the receiver is given an action for that frame.
  enum class Giver { EnterFrame, ActionOfTheClipBefore, ActionOfTheClipAfter, ExitFrame };
  struct Case {
    const char* what;
    Giver giver;
    bool runsThisTick;
  };
  for (const Case& c :
       {Case{"in enter-frame", Giver::EnterFrame, true},
        Case{"by the action of the clip before", Giver::ActionOfTheClipBefore, true},
        Case{"by the action of the clip after", Giver::ActionOfTheClipAfter, false},
        Case{"in exit-frame", Giver::ExitFrame, false}}) {
    SCOPED_TRACE(c.what);
    auto first = onStage("Plain");
    auto second = onStage("Plain");
    auto listener = make<Sprite>();
    rt.ticks(2);
    const std::uint64_t tick = rt.tickCount() + 1;
    auto receiver = c.giver == Giver::ActionOfTheClipAfter ? first : second;
    auto giver = c.giver == Giver::ActionOfTheClipAfter ? second : first;
    std::vector<std::uint64_t> ran;
    auto give = [&] {
      receiver->addFrameScript(receiver->currentFrame(), [&] { ran.push_back(rt.tickCount()); });
    };
    switch (c.giver) {
      case Giver::EnterFrame:
      case Giver::ExitFrame:
        listener->addEventListener(
            c.giver == Giver::EnterFrame ? Event::ENTER_FRAME : Event::EXIT_FRAME, [&](Event&) {
              if (rt.tickCount() == tick) give();
            });
        break;
      default:
        giver->addFrameScript(giver->currentFrame() + 1, give);
    }
    rt.ticks(2);
    EXPECT_EQ(ran,
              c.runsThisTick ? std::vector<std::uint64_t>{tick} : std::vector<std::uint64_t>{});
    rt.stage().removeChildren();
  }
}
