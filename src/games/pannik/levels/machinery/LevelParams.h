#pragma once

namespace pannik::machinery {

// The values in which the four kitchen levels differ, all in frame ticks of
// the level's per-tick handler unless said otherwise.
struct LevelParams {
  int level = 1;                  // 1 to 4: which of Pannik's totals the level writes
  int clockLength = 0;            // seconds on the clock at the start
  int ticksPerSecond = 0;         // ticks per displayed second
  int bonusFactor = 0;            // bonus points per second left at the level-up
  int firstRequestDelay = 0;      // ticks from the start to the first request
  int bubbleDelay = 0;            // ticks from a request to the bubble's opening
  int barStep = 0;                // one bar frame per this many ticks of the bar window
  int barWindow = 0;              // ticks the bar keeps filling after a success
  int wrongDropCost = 0;          // bar frames lost by a wrong drop
  int impatienceStep = 0;         // idle ticks per step of the impatience ladder
  int firstHold = 0;              // reaction hold between requests or groups
  int finalHold = 0;              // reaction hold before the level-up (0: none)
  bool costWhileWaiting = false;  // the wrong-drop cost applies while isWaiting is set
  double toolOffX = -500;         // where the tooltip goes when no tip shows
};

inline constexpr LevelParams kLevel1Params{.level = 1,
                                           .clockLength = 360,
                                           .ticksPerSecond = 25,
                                           .bonusFactor = 5,
                                           .firstRequestDelay = 10,
                                           .bubbleDelay = 8,
                                           .barStep = 8,
                                           .barWindow = 40,
                                           .wrongDropCost = 3,
                                           .impatienceStep = 70,
                                           .firstHold = 30,
                                           .finalHold = 60,
                                           .costWhileWaiting = true,
                                           .toolOffX = -500};

inline constexpr LevelParams kLevel2Params{.level = 2,
                                           .clockLength = 180,
                                           .ticksPerSecond = 31,
                                           .bonusFactor = 10,
                                           .firstRequestDelay = 30,
                                           .bubbleDelay = 20,
                                           .barStep = 10,
                                           .barWindow = 40,
                                           .wrongDropCost = 3,
                                           .impatienceStep = 170,
                                           .firstHold = 50,
                                           .finalHold = 80,
                                           .costWhileWaiting = false,
                                           .toolOffX = -700};

inline constexpr LevelParams kLevel3Params{.level = 3,
                                           .clockLength = 150,
                                           .ticksPerSecond = 31,
                                           .bonusFactor = 5,
                                           .firstRequestDelay = 30,
                                           .bubbleDelay = 20,
                                           .barStep = 6,
                                           .barWindow = 65,
                                           .wrongDropCost = 3,
                                           .impatienceStep = 170,
                                           .firstHold = 80,
                                           .finalHold = 80,
                                           .costWhileWaiting = false,
                                           .toolOffX = -500};

inline constexpr LevelParams kLevel4Params{.level = 4,
                                           .clockLength = 250,
                                           .ticksPerSecond = 31,
                                           .bonusFactor = 8,
                                           .firstRequestDelay = 30,
                                           .bubbleDelay = 20,
                                           .barStep = 8,
                                           .barWindow = 45,
                                           .wrongDropCost = 2,
                                           .impatienceStep = 170,
                                           .firstHold = 40,
                                           .finalHold = 80,
                                           .costWhileWaiting = false,
                                           .toolOffX = -700};

}  // namespace pannik::machinery
