#pragma once

#include "games/common/levels/LevelValues.h"

namespace haybell::machinery {

// The values in which the three farm levels differ: the shared level values,
// and what only the farm has.
struct LevelParams : common::levels::LevelValues {
  int level = 1;                 // 1 to 3: which of Haybell's totals the level writes
  int happyHold = 0;             // ticks of the happy hold before the next request
  double parkedX = -300;         // where a copy goes once it is no longer carried
  bool parkForgetsHome = false;  // parking also lets go of the copy's home
};

// Every level: 300 s on a clock of 31 ticks a second, 100 points a request,
// a bar window of 15 ticks at one frame per 5, 2 frames per armed request.
// clang-format off
inline constexpr LevelParams kLevelParams[] = {
//  clock  ticks/s first bubble ladder {window step} cost bonus   level hold parkedX
  {{300,   31,     30,   5,     150,   {15, 5},      2,   8},     1,    30,  -300},
  {{300,   31,     20,   4,     150,   {15, 5},      2,   10},    2,    20,  -500},
  {{300,   31,     20,   4,     90,    {15, 5},      2,   10},    3,    30,  -300, true},
};
// clang-format on

inline constexpr int kPoints = 100;
// The level-up panel's frame at which its Next button works.
inline constexpr int kPanelShown = 16;

}  // namespace haybell::machinery
