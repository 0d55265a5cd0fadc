#pragma once

#include <algorithm>
#include <array>

#include "engine/display/MovieClip.h"

namespace common::levels {

// The happiness bar is a clip whose frame number is its fill; frame 100 is
// the full bar of a won level.
inline constexpr int kBarFull = 100;

// Moves the bar `frames` frames on (or back, when negative), never below
// frame 1 nor past the full bar. A missing bar is skipped.
inline void moveBar(engine::MovieClip* bar, int frames) {
  if (bar) bar->gotoAndStop(std::clamp(bar->currentFrame() + frames, 1, kBarFull));
}

inline void fillBar(engine::MovieClip* bar) {
  if (bar) bar->gotoAndStop(kBarFull);
}

// The bar window a level opens after a success: it stays open `window` ticks
// and, while open, moves the bar one frame each `step` ticks.
struct BarWindow {
  int window = 0;
  int step = 0;
};

// Score and gradual bar. A success adds its points and opens the bar window;
// a success while the window is open neither lengthens nor restarts it.
// `happyCount` keeps the step's phase between windows (it starts at 0, so the
// very first tick of the first window moves the bar).
struct ScoreBar {
  int gameScore = 0;
  bool babyHappy = false;
  bool barFilling = false;
  int timeCounter1 = 0;
  int happyCount = 0;

  void updateScoreBar(int points = 100) {
    gameScore += points;
    babyHappy = true;
    barFilling = true;
  }

  // Counts the open window; its last tick closes it.
  void countDown1(int window) {
    if (++timeCounter1 != window) return;
    timeCounter1 = 0;
    barFilling = false;
    babyHappy = false;
  }

  // One tick of the window: first the count (which may close it), then the
  // bar's step while it is still open.
  void barTick(const BarWindow& values, engine::MovieClip* bar) {
    if (barFilling) countDown1(values.window);
    if (!babyHappy) return;
    if (happyCount % values.step == 0) {
      happyCount = 1;
      moveBar(bar, 1);
    } else {
      ++happyCount;
    }
  }
};

// The time bonus at the level-up: `perSecond` points for each second left.
inline int timeBonus(int secondsLeft, int perSecond) {
  return secondsLeft > 0 ? secondsLeft * perSecond : 0;
}

// The rating for the seconds left: more than 30, 16 to 30, 15 or fewer.
// `ratings` gives the figure of each band (1, 2, 3 where 1 is the best; 3, 2, 1
// where the count of stars is shown).
inline int ratingFor(int secondsLeft, std::array<int, 3> ratings = {1, 2, 3}) {
  if (secondsLeft > 30) return ratings[0];
  if (secondsLeft >= 16) return ratings[1];
  return ratings[2];
}

}  // namespace common::levels
