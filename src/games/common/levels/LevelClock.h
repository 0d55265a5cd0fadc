#pragma once

#include <algorithm>
#include <string>

namespace common::levels {

// A level's countdown clock: `levelTime` seconds are left, and `tempTime`
// counts the ticks of the displayed second under way. A displayed second
// lasts `ticksPerSecond` ticks of the level's frame handler (25 or 31 in the
// games), so a clock of 1 second runs out on exactly that many ticks.
struct LevelClock {
  // What one tick did to the clock.
  enum class Tick {
    Stopped,     // the clock stands at 0: nothing counted
    Counted,     // a tick of the current second
    SecondDown,  // one second less, and some left: redraw the clock
    RanOut,      // the last second has gone: redraw, then the time-out
  };

  int levelTime = 0;
  int tempTime = 0;

  Tick tick(int ticksPerSecond) {
    if (levelTime <= 0) return Tick::Stopped;
    if (tempTime < ticksPerSecond - 1) {
      ++tempTime;
      return Tick::Counted;
    }
    tempTime = 0;
    --levelTime;
    return levelTime == 0 ? Tick::RanOut : Tick::SecondDown;
  }

  // The clock text: whole minutes and the seconds left over, each with two
  // digits, joined by ":" (360 shows 06:00, 65 shows 01:05, 3600 shows 60:00).
  static std::string formatClock(int seconds) {
    seconds = std::max(seconds, 0);
    const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
  }
};

}  // namespace common::levels
