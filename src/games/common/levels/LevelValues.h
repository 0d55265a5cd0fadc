#pragma once

#include "games/common/levels/ScoreBar.h"

namespace common::levels {

// The values in which the levels of a game (and the games) differ for the
// shared level pieces, in ticks of the level's frame handler unless said
// otherwise. A game's table of levels holds one row each.
struct LevelValues {
  int clockLength = 0;        // seconds on the clock at the start
  int ticksPerSecond = 0;     // ticks per displayed second
  int firstRequestDelay = 0;  // ticks from the start to the first request
  int bubbleDelay = 0;        // ticks from a request to the bubble's opening
  int impatienceStep = 0;     // idle ticks per step of the impatience ladder
  BarWindow bar = {};         // the bar window after a success
  int wrongDropCost = 0;      // bar frames lost by a wrong drop
  int bonusFactor = 0;        // bonus points per second left at the level-up
};

// The count of a delay: while `armed`, each call counts one; on the call at
// which `count` reaches `ticks` the delay is over, `count` returns to 0,
// `armed` is cleared and this returns true.
inline bool delayDone(bool& armed, int& count, int ticks) {
  if (!armed) return false;
  if (++count != ticks) return false;
  count = 0;
  armed = false;
  return true;
}

}  // namespace common::levels
