#pragma once

#include "games/common/levels/LevelValues.h"

namespace pannik::machinery {

// The values in which the four kitchen levels differ: the shared level
// values, and what only the kitchen has.
struct LevelParams : common::levels::LevelValues {
  int level = 1;                  // 1 to 4: which of Pannik's totals the level writes
  int firstHold = 0;              // reaction hold between requests or groups
  int finalHold = 0;              // reaction hold before the level-up (0: none)
  bool costWhileWaiting = false;  // the wrong-drop cost applies while isWaiting is set
  double toolOffX = -500;         // where the tooltip goes when no tip shows
};

// clang-format off
inline constexpr LevelParams kLevelParams[] = {
//  clock  ticks/s first bubble ladder {window step} cost bonus   level hold final costWhileWaiting toolOffX
  {{360,   25,     10,   8,     70,    {40, 8},      3,   5},     1,    30,  60,   true,            -500},
  {{180,   31,     30,   20,    170,   {40, 10},     3,   10},    2,    50,  80,   false,           -700},
  {{150,   31,     30,   20,    170,   {65, 6},      3,   5},     3,    80,  80,   false,           -500},
  {{250,   31,     30,   20,    170,   {45, 8},      2,   8},     4,    40,  80,   false,           -700},
};
// clang-format on

inline constexpr const LevelParams& kLevel1Params = kLevelParams[0];
inline constexpr const LevelParams& kLevel2Params = kLevelParams[1];
inline constexpr const LevelParams& kLevel3Params = kLevelParams[2];
inline constexpr const LevelParams& kLevel4Params = kLevelParams[3];

}  // namespace pannik::machinery
