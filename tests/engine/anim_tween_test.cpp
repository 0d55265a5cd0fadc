/*
 * Checks the easing curves by their values, then runs tweens on a headless Runtime and compares
 * both the property written and the tick of the finish event. At 60 ticks a second a duration of
 * 0.4 s is 24 ticks, and the expected positions follow from that. start() writes the begin value
 * at once, each tick then writes the eased value, and the last one writes the finish and ends the
 * run. TweenLog counts the events, so that a missing or repeated one shows up. The rest covers
 * stopping and resuming, lost targets, lifetime and setters that throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/anim/Scheduler.h"
#include "engine/anim/Tween.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "support/Headless.h"

using namespace engine;
using namespace engine::easing;

namespace {

struct TweenLog {
  std::vector<std::uint64_t> finishes;
  int starts = 0, stops = 0, changes = 0;
  // Finishes are kept as tick numbers because their timing is checked; the other events are only
  // counted. The handlers refer to this object, so it must not move or go away while the tween can
  // dispatch.
  void listen(Runtime& rt, Tween& t) {
    t.addEventListener(TweenEvent::MOTION_FINISH,
                       [&rt, this](Event&) { finishes.push_back(rt.tickCount()); });
    t.addEventListener(TweenEvent::MOTION_START, [this](Event&) { ++starts; });
    t.addEventListener(TweenEvent::MOTION_STOP, [this](Event&) { ++stops; });
    t.addEventListener(TweenEvent::MOTION_CHANGE, [this](Event&) { ++changes; });
  }
};

}  // namespace

TEST(Easing, CurvesHitTheirEndsAndQuadraticValues) {
  // The arguments of a curve are time, begin, change and duration. The third is a distance and not
  // an end value, so 10 and 20 end at 30.
  const std::vector<std::pair<const char*, Easing>> curves = {
      {"None.easeNone", None::easeNone},       {"Regular.easeIn", Regular::easeIn},
      {"Regular.easeOut", Regular::easeOut},   {"Regular.easeInOut", Regular::easeInOut},
      {"Strong.easeIn", Strong::easeIn},       {"Strong.easeOut", Strong::easeOut},
      {"Strong.easeInOut", Strong::easeInOut}, {"Back.easeOut", Back::easeOut},
      {"Elastic.easeOut", Elastic::easeOut},   {"Bounce.easeOut", Bounce::easeOut}};
  for (const auto& [name, f] : curves) {
    SCOPED_TRACE(name);
    EXPECT_DOUBLE_EQ(f(0, 10, 20, 2), 10);
    EXPECT_DOUBLE_EQ(f(2, 10, 20, 2), 30);
    EXPECT_DOUBLE_EQ(f(3, 10, 20, 2), 30);    // past the end stays at the end
    EXPECT_DOUBLE_EQ(f(0.5, 10, 20, 0), 30);  // no duration: at the end at once
  }
  // Worked for t = 0.25: easeOut covers 1 − 0.75² = 0.4375 of the 20 and gives 18.75, easeIn
  // covers 0.25² = 0.0625 and gives 11.25, and easeInOut covers 2 × 0.25² = 0.125 and gives 12.5.
  struct Point {
    double t, easeOut, easeIn, easeInOut;
  };
  // b = 10, c = 20, d = 1.
  for (Point p : {Point{0.25, 18.75, 11.25, 12.5}, Point{0.5, 25, 15, 20},
                  Point{0.75, 28.75, 21.25, 27.5}, Point{0.1, 13.8, 10.2, 10.4}}) {
    SCOPED_TRACE(p.t);
    EXPECT_DOUBLE_EQ(Regular::easeOut(p.t, 10, 20, 1), p.easeOut);
    EXPECT_DOUBLE_EQ(Regular::easeIn(p.t, 10, 20, 1), p.easeIn);
    EXPECT_DOUBLE_EQ(Regular::easeInOut(p.t, 10, 20, 1), p.easeInOut);
    EXPECT_DOUBLE_EQ(None::easeNone(p.t, 10, 20, 1), 10 + 20 * p.t);
  }
  EXPECT_GT(Back::easeOut(0.8, 0, 1, 1), 1);  // overshoots
}

TEST(Tween, PointFourSecondsEndsOnTick24WithTheExactFinish) {
  Runtime rt(support::quietOptions());
  auto clip = make<Sprite>();
  // With fractions like these, begin plus the full change may miss the finish by a rounding error,
  // so the exact comparison at the end requires the finish value itself to be written.
  const double begin = 13.7, finish = 412.3;
  auto tween = make<Tween>(clip, "x", Regular::easeOut, begin, finish, 0.4);
  TweenLog log;
  log.listen(rt, *tween);
  EXPECT_FALSE(tween->isPlaying());  // created idle
  EXPECT_EQ(clip->x(), 0);

  tween->start();
  EXPECT_TRUE(tween->isPlaying());
  EXPECT_EQ(clip->x(), begin);
  rt.ticks(12);  // 0.2 s: half the time, three quarters of the way
  EXPECT_DOUBLE_EQ(clip->x(), begin + 0.75 * (finish - begin));
  // This is tick 23, the last one before the end.
  rt.ticks(11);
  EXPECT_TRUE(tween->isPlaying());
  EXPECT_LT(clip->x(), finish);
  EXPECT_TRUE(log.finishes.empty());
  rt.tick();
  EXPECT_EQ(clip->x(), finish);  // exactly
  EXPECT_FALSE(tween->isPlaying());
  EXPECT_EQ(log.finishes, std::vector<std::uint64_t>{24});
  rt.ticks(30);
  EXPECT_EQ(log.finishes.size(), 1u);
  EXPECT_EQ(log.starts, 1);
  // One change for each of the 24 ticks, the last included; the begin value written by start()
  // does not count as a change.
  EXPECT_EQ(log.changes, 24);
  EXPECT_EQ(clip->x(), finish);
}

TEST(Tween, StartedInsideATickEndsTwentyFourTicksLater) {
  Runtime rt(support::quietOptions());
  auto clip = make<Sprite>();
  auto tween = make<Tween>(clip, "y", Regular::easeOut, 0, 50, 0.4);
  TweenLog log;
  log.listen(rt, *tween);
  clip->addEventListener(Event::ENTER_FRAME, [&](Event&) {
    // Tick 10 plus 24 ticks gives 34; the tick in which the tween starts does not use up any of
    // its duration.
    if (rt.tickCount() == 10) tween->start();
  });
  rt.ticks(40);
  EXPECT_EQ(log.finishes, std::vector<std::uint64_t>{34});
}

TEST(Tween, NamedDisplayProperties) {
  for (const char* name : {"x", "y", "alpha", "scaleX", "scaleY", "rotation"}) {
    SCOPED_TRACE(name);
    Runtime rt(support::quietOptions());
    auto clip = make<Sprite>();
    auto tween = make<Tween>(clip, name, None::easeNone, 0.25, 0.5, 0.1);
    tween->start();
    rt.ticks(6);
    // Comparing the const char* directly would compare addresses, so the name is copied into a
    // string first.
    const std::string n = name;
    const double value = n == "x"        ? clip->x()
                         : n == "y"      ? clip->y()
                         : n == "alpha"  ? clip->alpha()
                         : n == "scaleX" ? clip->scaleX()
                         : n == "scaleY" ? clip->scaleY()
                                         : clip->rotation();
    EXPECT_EQ(value, 0.5);
  }
  Runtime rt(support::quietOptions());
  auto clip = make<Sprite>();
  // An unknown property name is refused when the tween is constructed, not when it starts; so is a
  // target that is no display object, below.
  EXPECT_THROW(Tween(clip, "colour", None::easeNone, 0, 1, 1), std::invalid_argument);
  auto plain = make<EventDispatcher>();
  EXPECT_THROW(Tween(plain, "x", None::easeNone, 0, 1, 1), std::invalid_argument);
}

TEST(Tween, StopResumeStartAndContinueTo) {
  Runtime rt(support::quietOptions());
  auto clip = make<Sprite>();
  // 240 over 24 ticks is 10 a tick, so the positions below can be read as ticks played.
  auto tween = make<Tween>(clip, "x", None::easeNone, 0, 240, 0.4);
  TweenLog log;
  log.listen(rt, *tween);
  tween->start();
  rt.ticks(6);
  EXPECT_DOUBLE_EQ(clip->x(), 60);
  tween->stop();
  EXPECT_FALSE(tween->isPlaying());
  EXPECT_EQ(log.stops, 1);
  rt.ticks(10);
  EXPECT_DOUBLE_EQ(clip->x(), 60);  // frozen
  // The ten stopped ticks do not count as played time. The run goes on from 60, and the finish
  // moves from tick 24 to 34.
  tween->resume();
  rt.ticks(6);
  EXPECT_DOUBLE_EQ(clip->x(), 120);
  rt.ticks(12);
  EXPECT_EQ(clip->x(), 240);
  EXPECT_EQ(log.finishes, std::vector<std::uint64_t>{34});

  // continueTo: from where it is to a new finish, one more finish event.
  tween->continueTo(300, 0.1);
  EXPECT_TRUE(tween->isPlaying());
  EXPECT_EQ(tween->begin(), 240);
  rt.ticks(3);
  EXPECT_DOUBLE_EQ(clip->x(), 270);
  rt.ticks(3);
  EXPECT_EQ(clip->x(), 300);
  EXPECT_EQ(log.finishes, (std::vector<std::uint64_t>{34, 40}));

  // start() restarts from begin, even while playing.
  tween->setBegin(10);
  tween->setFinish(20);
  tween->setDuration(0.2);
  tween->start();
  EXPECT_EQ(clip->x(), 10);
  rt.ticks(6);
  // The run cut short here dispatches no finish, so the total rises only from 2 to 3.
  tween->start();
  EXPECT_EQ(clip->x(), 10);
  rt.ticks(12);
  EXPECT_EQ(clip->x(), 20);
  EXPECT_EQ(log.finishes.size(), 3u);
}

TEST(Tween, TargetIsHeldWeaklyAndCanChange) {
  Runtime rt(support::quietOptions());
  auto first = make<Sprite>();
  auto second = make<Sprite>();
  auto tween = make<Tween>(first, "x", Regular::easeOut, 0, 100, 0.1);
  TweenLog log;
  log.listen(rt, *tween);
  tween->start();
  rt.ticks(2);
  // Only the test's reference is dropped. The object goes with it because the tween does not own
  // its target, and the tween then stops without a finish event.
  first.reset();  // the target goes mid-run
  rt.ticks(10);
  EXPECT_FALSE(tween->isPlaying());
  EXPECT_TRUE(log.finishes.empty());  // a tween whose target is gone does nothing
  EXPECT_EQ(tween->target(), nullptr);

  // The tween itself stays usable after losing its target: a new target and a fresh start() give a
  // normal run.
  tween->setTarget(second);
  tween->start();
  rt.ticks(6);
  EXPECT_EQ(second->x(), 100);
}

TEST(Tween, PlayingTweenIsHeldAndMayRestartInItsFinishHandler) {
  Runtime rt(support::quietOptions());
  auto clip = make<Sprite>();
  std::weak_ptr<Tween> watch;
  int finishes = 0;
  {
    auto tween = make<Tween>(clip, "x", None::easeNone, 0, 10, 0.1);
    // The handler takes a raw pointer because a shared one, stored in the tween's own listener,
    // would keep the tween alive for good and the last expiry check would fail.
    Tween* raw = tween.get();
    tween->addEventListener(TweenEvent::MOTION_FINISH, [&finishes, raw](Event&) {
      EXPECT_FALSE(raw->isPlaying());
      // The run is already over when the finish event arrives, so start() begins a second run that
      // is not undone afterwards. Only the first finish restarts, which ends the chain at tick 12.
      if (++finishes == 1) raw->start();  // a second run
    });
    tween->start();
    watch = tween;
  }
  EXPECT_EQ(rt.scheduler().playingTweens(), 1u);
  rt.ticks(6);
  EXPECT_EQ(finishes, 1);
  ASSERT_FALSE(watch.expired());
  EXPECT_TRUE(watch.lock()->isPlaying());
  rt.ticks(6);
  EXPECT_EQ(finishes, 2);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(clip->x(), 10);
}

TEST(Tween, SetterAndFramesAndGuardedErrors) {
  Runtime rt(support::quietOptions());
  std::vector<double> seen;
  auto byFrames =
      make<Tween>([&](double v) { seen.push_back(v); }, None::easeNone, 0, 10, 10, false);
  auto throwing = make<Tween>([](double) { throw std::runtime_error("bad setter"); },
                              None::easeNone, 0, 1, 0.05);
  TweenLog log;
  log.listen(rt, *byFrames);
  byFrames->start();
  // The setter is called inside start() for the begin value, so this first exception reaches the
  // caller. Those thrown in later ticks go to the console instead.
  EXPECT_THROW(throwing->start(), std::runtime_error);  // the caller's own call
  rt.ticks(10);
  // One value from start() and one from each of ten ticks, so the index equals the tick and
  // seen[5] is 5.
  EXPECT_EQ(seen.size(), 11u);
  EXPECT_EQ(seen[5], 5);
  EXPECT_EQ(seen.back(), 10);
  EXPECT_EQ(log.finishes, std::vector<std::uint64_t>{10});
  EXPECT_FALSE(throwing->isPlaying());  // it ran to its end in spite of the errors
  EXPECT_NE(rt.console().text().find("bad setter"), std::string::npos);
}
