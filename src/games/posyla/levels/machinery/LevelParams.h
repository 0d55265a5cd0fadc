#pragma once

#include "games/common/levels/LevelValues.h"

namespace posyla::machinery {

// What only this game's levels have, beside the shared level values.
struct PosylaValues {
  int level = 1;               // 1 to 3: which total the level writes
  int childArmedCost = 0;      // more bar frames lost while the child's slot is armed
  bool resetsDadWait = false;  // a wrong drop restarts the dad's counter too
};

// The values in which levels 1 to 3 differ, one row per level: the shared
// level values, then what only this game has.
struct LevelParams : common::levels::LevelValues, PosylaValues {};

// clang-format off
inline constexpr LevelParams kLevelParams[] = {
    // Level 1, Step1_Posyla: the piggy bank and the shopping trip.
    {{.clockLength = 300, .ticksPerSecond = 25, .firstRequestDelay = 10, .bubbleDelay = 5,
      .impatienceStep = 60, .bar = {.window = 24, .step = 8}, .wrongDropCost = 2,
      .bonusFactor = 10},
     {.level = 1}},
    // Level 2, Step2_Posyla: baking a cake with father.
    {{.clockLength = 300, .ticksPerSecond = 25, .firstRequestDelay = 10, .bubbleDelay = 5,
      .impatienceStep = 60, .bar = {.window = 16, .step = 8}, .wrongDropCost = 2,
      .bonusFactor = 10},
     {.level = 2, .childArmedCost = 2, .resetsDadWait = true}},
    // Level 3, Step3_Posyla: decorating and setting the table.
    {{.clockLength = 240, .ticksPerSecond = 25, .firstRequestDelay = 10, .bubbleDelay = 5,
      .impatienceStep = 60, .bar = {.window = 26, .step = 8}, .wrongDropCost = 2,
      .bonusFactor = 10},
     {.level = 3}},
};
// clang-format on

}  // namespace posyla::machinery
