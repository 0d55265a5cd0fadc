#pragma once

#include "games/common/levels/LevelValues.h"

namespace posyla::machinery {

// The values in which levels 1 to 3 differ: the shared level values, and what
// only this game has.
struct LevelParams : common::levels::LevelValues {
  int level = 1;               // 1 to 3: which total the level writes
  int childArmedCost = 0;      // more bar frames lost while the child's slot is armed
  bool resetsDadWait = false;  // a wrong drop restarts the dad's counter too
};

// clang-format off
inline constexpr LevelParams kLevelParams[] = {
//  clock  ticks/s first bubble ladder {window step} cost bonus   level childArmed resetsDad
  {{300,   25,     10,   5,     60,    {24, 8},      2,   10},    1,    0,         false},
  {{300,   25,     10,   5,     60,    {16, 8},      2,   10},    2,    2,         true},
  {{240,   25,     10,   5,     60,    {26, 8},      2,   10},    3,    0,         false},
};
// clang-format on

}  // namespace posyla::machinery
