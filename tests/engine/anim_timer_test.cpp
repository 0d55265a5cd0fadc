/*
 * Drives timers through a headless Runtime and checks the tick in which each event arrives. Time
 * advances as a test calls tick() or ticks(), at 60 ticks a second, and an event belongs to the
 * first tick whose time reaches its due moment. EventTicks turns the events into lists of tick
 * numbers, which are compared with figures from firstTickAtOrAfter() or worked out by hand. The
 * later tests turn to order within a tick, lifetime, throwing handlers and refused delays. Each
 * test builds its Runtime before it starts a timer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Scheduler.h"
#include "engine/anim/Timer.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// Records the tick of every event of a timer.
struct EventTicks {
  std::vector<std::uint64_t> timer;
  std::vector<std::uint64_t> complete;
  // The handlers keep references to the runtime and to this object, so both must stay in place for
  // as long as the timer can still fire.
  void listen(Runtime& rt, Timer& t) {
    t.addEventListener(TimerEvent::TIMER, [&rt, this](Event&) { timer.push_back(rt.tickCount()); });
    t.addEventListener(TimerEvent::TIMER_COMPLETE,
                       [&rt, this](Event&) { complete.push_back(rt.tickCount()); });
  }
};

// The first tick whose time is >= ms, worked out independently of the engine.
std::uint64_t firstTickAtOrAfter(double ms) {
  // The small subtraction keeps a product that lands a hair above a whole number from being
  // rounded up a tick. 500 ms gives 30, while 160 ms gives 9.6 and so tick 10.
  return static_cast<std::uint64_t>(std::ceil(ms * 60.0 / 1000.0 - 1e-9));
}

}  // namespace

TEST(Timer, EventsFallOnTheExactClock) {
  struct Case {
    double delay;
    int repeat;
  };
  // The 10 ms case has delays shorter than a tick: its events are due at 0.6, 1.2 and 1.8 ticks,
  // so the expected list is 1, 2, 2, with two events in one tick.
  for (Case c : {Case{500, 1}, Case{160, 21}, Case{10, 3}, Case{1000, 4}}) {
    SCOPED_TRACE(std::to_string(c.delay) + " ms x" + std::to_string(c.repeat));
    Runtime rt(support::quietOptions());
    auto timer = make<Timer>(c.delay, c.repeat);
    EventTicks ticks;
    ticks.listen(rt, *timer);
    timer->start();
    // The 30 extra ticks would expose an event fired after the repeat count is used up.
    rt.ticks(static_cast<int>(firstTickAtOrAfter(c.delay * c.repeat)) + 30);

    std::vector<std::uint64_t> expected;
    // Each due time is a multiple of the delay counted from the start, not from the tick that
    // delivered the previous event. Adding up rounded ticks would drift: 21 times 10 is 210, but
    // 21 × 160 ms is 201.6 ticks and so tick 202.
    for (int k = 1; k <= c.repeat; ++k) expected.push_back(firstTickAtOrAfter(k * c.delay));
    EXPECT_EQ(ticks.timer, expected);
    EXPECT_EQ(ticks.complete, std::vector<std::uint64_t>{expected.back()});
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(timer->currentCount(), c.repeat);
  }
}

TEST(Timer, QuotedFiguresHold) {
  Runtime rt(support::quietOptions());
  auto half = make<Timer>(500, 1);
  auto oven = make<Timer>(160, 0);
  EventTicks halfTicks, ovenTicks;
  halfTicks.listen(rt, *half);
  ovenTicks.listen(rt, *oven);
  half->start();
  oven->start();
  rt.ticks(202);
  EXPECT_EQ(halfTicks.timer, std::vector<std::uint64_t>{30});
  ASSERT_EQ(ovenTicks.timer.size(), 21u);
  EXPECT_EQ(ovenTicks.timer[20], 202u);
  EXPECT_EQ(ovenTicks.timer[19], 192u);  // 3.2 s exactly
  EXPECT_TRUE(oven->running());          // repeat count 0: forever
  EXPECT_TRUE(ovenTicks.complete.empty());
}

TEST(Timer, StartedInsideATickCountsFromThatTick) {
  Runtime rt(support::quietOptions());
  auto timer = make<Timer>(500, 1);
  EventTicks ticks;
  ticks.listen(rt, *timer);
  auto starter = make<Sprite>();
  starter->addEventListener(Event::ENTER_FRAME, [&](Event&) {
    // Tick 5 plus the 30 ticks of 500 ms gives 35.
    if (rt.tickCount() == 5) timer->start();
  });
  rt.ticks(40);
  EXPECT_EQ(ticks.timer, std::vector<std::uint64_t>{35});
}

TEST(Timer, StopStartResetAndRepeatCount) {
  Runtime rt(support::quietOptions());
  auto timer = make<Timer>(100, 3);  // 6 ticks per event
  EventTicks ticks;
  ticks.listen(rt, *timer);
  timer->start();
  rt.ticks(7);
  EXPECT_EQ(timer->currentCount(), 1);
  // The stop comes one tick into the second interval. That tick is lost, because the later start()
  // waits a full 100 ms again: 27 + 6 = 33, then 39.
  timer->stop();
  EXPECT_FALSE(timer->running());
  rt.ticks(20);  // nothing while stopped
  EXPECT_EQ(timer->currentCount(), 1);
  timer->start();  // at tick 27: due again 100 ms from now, the count goes on
  rt.ticks(30);
  EXPECT_EQ(ticks.timer, (std::vector<std::uint64_t>{6, 33, 39}));
  EXPECT_EQ(ticks.complete, std::vector<std::uint64_t>{39});
  EXPECT_FALSE(timer->running());

  timer->reset();
  EXPECT_EQ(timer->currentCount(), 0);
  timer->start();
  rt.ticks(18);
  EXPECT_EQ(timer->currentCount(), 3);
  EXPECT_EQ(ticks.complete.size(), 2u);

  // Lowering the repeat count below the count stops a running timer.
  timer->reset();
  // With no limit the timer is still running after two events, so the stop checked below can only
  // come from setRepeatCount().
  timer->setRepeatCount(0);
  timer->start();
  rt.ticks(12);
  // Twelve ticks have brought the count to exactly 2, so a limit equal to the count is already
  // enough to stop the timer.
  timer->setRepeatCount(2);
  EXPECT_FALSE(timer->running());
}

TEST(Timer, SeveralDueInOneTickFireInDueOrderThenStartOrder) {
  Runtime rt(support::quietOptions());
  std::vector<std::string> log;
  auto add = [&](const std::string& tag, double delay, int repeat) {
    auto t = make<Timer>(delay, repeat);
    t->addEventListener(TimerEvent::TIMER, [&log, tag](Event&) { log.push_back(tag); });
    t->start();
    return t;
  };
  // Tick 1 spans (0, 16.67] ms: a at 5, 10, 15; b at 8, 16; c and d tie at 12.
  auto a = add("a", 5, 3);
  auto b = add("b", 8, 2);
  auto c = add("c", 12, 1);
  auto d = add("d", 12, 1);
  rt.tick();
  // In due order the events are a 5, b 8, a 10, c 12, d 12, a 15, b 16. A timer that is due
  // several times is interleaved with the others rather than run through in one go, and c precedes
  // d because it was started first.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "c", "d", "a", "b"}));
}

TEST(Timer, TimerStartedInAHandlerIsDueFromTheCurrentTime) {
  Runtime rt(support::quietOptions());
  auto first = make<Timer>(500, 1);
  auto second = make<Timer>(100, 1);
  EventTicks ticks;
  ticks.listen(rt, *second);
  // The first timer fires at tick 30, and the second, started there, is due 6 ticks later at 36.
  first->addEventListener(TimerEvent::TIMER, [&](Event&) { second->start(); });
  first->start();
  rt.ticks(40);
  EXPECT_EQ(ticks.timer, std::vector<std::uint64_t>{36});
}

TEST(Timer, RunningTimerIsHeldUntilItCompletes) {
  Runtime rt(support::quietOptions());
  int fired = 0;
  std::weak_ptr<Timer> watch;
  {
    // The only strong reference of the test ends with this block, so from then on the scheduler
    // alone keeps the timer alive.
    auto timer = make<Timer>(500, 2);
    timer->addEventListener(TimerEvent::TIMER, [&](Event&) { ++fired; });
    timer->start();
    watch = timer;
  }
  EXPECT_FALSE(watch.expired());
  EXPECT_EQ(rt.scheduler().runningTimers(), 1u);
  rt.ticks(59);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(watch.expired());
  rt.tick();
  EXPECT_EQ(fired, 2);
  EXPECT_TRUE(watch.expired());  // released once complete
  EXPECT_EQ(rt.scheduler().runningTimers(), 0u);

  // A stopped timer is released as well.
  std::weak_ptr<Timer> stopped;
  {
    auto timer = make<Timer>(100);
    timer->start();
    stopped = timer;
  }
  // Three ticks are 50 ms, so the timer is still waiting for its first event when it is stopped.
  rt.ticks(3);
  ASSERT_FALSE(stopped.expired());
  // The temporary from lock() owns the timer until the end of this statement, so stop() can drop
  // the scheduler's reference without destroying the object it is running in.
  stopped.lock()->stop();
  EXPECT_TRUE(stopped.expired());
}

TEST(Timer, ThrowingHandlerIsReportedAndTheTickGoesOn) {
  Runtime rt(support::quietOptions());
  auto bad = make<Timer>(500, 2);
  auto good = make<Timer>(500, 1);
  bad->addEventListener(TimerEvent::TIMER,
                        [](Event&) { throw std::runtime_error("oven exploded"); });
  int goodFired = 0, badCompleted = 0, exitFrames = 0;
  good->addEventListener(TimerEvent::TIMER, [&](Event&) { ++goodFired; });
  bad->addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { ++badCompleted; });
  auto probe = make<Sprite>();
  probe->addEventListener(Event::EXIT_FRAME, [&](Event&) { ++exitFrames; });
  // Both timers are due in tick 30 and the bad one was started first, so the good one's event
  // comes after the exception in the same tick.
  bad->start();
  good->start();
  rt.ticks(60);
  EXPECT_EQ(goodFired, 1);
  EXPECT_EQ(badCompleted, 1);  // the failing timer ran on to its end
  EXPECT_EQ(bad->currentCount(), 2);
  EXPECT_EQ(exitFrames, 60);
  EXPECT_NE(rt.console().text().find("oven exploded"), std::string::npos);
}

TEST(Timer, SetDelayRestartsFromNowAndBadDelaysAreRefused) {
  Runtime rt(support::quietOptions());
  auto timer = make<Timer>(1000, 1);
  EventTicks ticks;
  ticks.listen(rt, *timer);
  timer->start();
  rt.ticks(10);
  // The new delay counts from tick 10, which gives 10 + 6 = 16; the old one would not have been
  // due before tick 60.
  timer->setDelay(100);
  EXPECT_TRUE(timer->running());
  rt.ticks(20);
  EXPECT_EQ(ticks.timer, std::vector<std::uint64_t>{16});

  EXPECT_THROW(Timer(-1), std::invalid_argument);
  EXPECT_THROW(Timer(std::nan("")), std::invalid_argument);
  EXPECT_THROW(timer->setDelay(-5), std::invalid_argument);
  // The refused call above leaves the earlier delay in force.
  EXPECT_EQ(timer->delay(), 100);
}

// The pointer is declared outside the block so that the timer outlives its runtime and can still
// be asked for its state.
TEST(Timer, DestroyingTheRuntimeStopsTimersKeptElsewhere) {
  std::shared_ptr<Timer> kept;
  {
    Runtime rt(support::quietOptions());
    kept = make<Timer>(100);
    kept->start();
    rt.ticks(2);
  }
  EXPECT_FALSE(kept->running());
}
