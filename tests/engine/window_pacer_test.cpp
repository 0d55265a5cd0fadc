#include <gtest/gtest.h>

#include <cstdint>

#include "platform/window/FramePacer.h"

using platform::FramePacer;

namespace {

constexpr std::int64_t kSecond = 1'000'000;

TEST(FramePacer, PlaysOneTickPerSixtiethOfASecondWithoutDrift) {
  struct Case {
    std::int64_t at;
    int due;
  };
  // Tick n is due at (n - 1) / 60 s: 0, 16667 (16666.67 rounded up), 33334 ...
  const Case cases[] = {{0, 1}, {16'666, 0}, {16'667, 1}, {33'333, 0}, {33'334, 1}, {33'334, 0}};
  FramePacer pacer;
  for (const Case& c : cases) EXPECT_EQ(pacer.due(c.at), c.due) << "at " << c.at;

  // Polled every millisecond for an hour, every tick plays and none is
  // skipped: exactly 60 per second, plus the one at time 0.
  FramePacer hour;
  std::uint64_t played = 0;
  for (std::int64_t t = 0; t <= 3600 * kSecond; t += 1000) played += hour.due(t);
  EXPECT_EQ(played, 3600u * 60u + 1u);
  EXPECT_EQ(hour.skipped(), 0u);
}

TEST(FramePacer, NextDueTimeIsTheFirstMomentTheNextTickPlays) {
  FramePacer pacer;
  for (int i = 0; i < 200; ++i) {
    const std::int64_t next = pacer.nextDueMicros();
    EXPECT_EQ(pacer.due(next - 1), 0) << "tick " << i;
    EXPECT_EQ(pacer.due(next), 1) << "tick " << i;
  }
}

TEST(FramePacer, AStallPlaysAFewCatchUpTicksAndSkipsTheRest) {
  FramePacer pacer(60, 4);
  ASSERT_EQ(pacer.due(0), 1);
  // A one-second stall: 60 ticks are due, 4 play at once, 56 are dropped.
  EXPECT_EQ(pacer.due(kSecond), 4);
  EXPECT_EQ(pacer.skipped(), 56u);
  EXPECT_EQ(pacer.clockTicks(), 61u);  // real time covered, as after no stall
  // Nothing piles up: the next tick is due one tick later, not at once.
  EXPECT_EQ(pacer.due(kSecond), 0);
  EXPECT_EQ(pacer.nextDueMicros(), (61 * kSecond + 59) / 60);

  // A short hiccup within the catch-up budget loses nothing.
  FramePacer hiccup(60, 4);
  hiccup.due(0);
  EXPECT_EQ(hiccup.due(3 * kSecond / 60), 3);
  EXPECT_EQ(hiccup.skipped(), 0u);
}

TEST(FramePacer, TimeBeforeTheStartOrGoingBackPlaysNothing) {
  FramePacer pacer;
  EXPECT_EQ(pacer.due(-5), 0);
  EXPECT_EQ(pacer.due(kSecond / 2), 4);
  EXPECT_EQ(pacer.due(kSecond / 4), 0);
  EXPECT_EQ(pacer.played(), 4u);
}

}  // namespace
