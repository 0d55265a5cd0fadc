#pragma once

#include "games/common/levels/LevelValues.h"

namespace pannik::machinery {

// What only the kitchen's levels have, beside the shared level values.
struct PannikValues {
  int level = 1;                  // 1 to 4: which of Pannik's totals the level writes
  int firstHold = 0;              // reaction hold between requests or groups
  int finalHold = 0;              // reaction hold before the level-up (0: none)
  bool costWhileWaiting = false;  // the wrong-drop cost applies while isWaiting is set
  double toolOffX = -500;         // where the tooltip goes when no tip shows
};

// The values in which the four kitchen levels differ, one row per level: the
// shared level values, then what only the kitchen has.
struct LevelParams : common::levels::LevelValues, PannikValues {};

// clang-format off
inline constexpr LevelParams kLevelParams[] = {
    // Level 1, Step1_Pannik: shopping with the trolley.
    {{.clockLength = 360, .ticksPerSecond = 25, .firstRequestDelay = 10, .bubbleDelay = 8,
      .impatienceStep = 70, .bar = {.window = 40, .step = 8}, .wrongDropCost = 3,
      .bonusFactor = 5},
     {.level = 1, .firstHold = 30, .finalHold = 60, .costWhileWaiting = true}},
    // Level 2, Step2_Pannik: cooking a puree.
    {{.clockLength = 180, .ticksPerSecond = 31, .firstRequestDelay = 30, .bubbleDelay = 20,
      .impatienceStep = 170, .bar = {.window = 40, .step = 10}, .wrongDropCost = 3,
      .bonusFactor = 10},
     {.level = 2, .firstHold = 50, .finalHold = 80, .toolOffX = -700}},
    // Level 3, Step3_Pannik: setting the table.
    {{.clockLength = 150, .ticksPerSecond = 31, .firstRequestDelay = 30, .bubbleDelay = 20,
      .impatienceStep = 170, .bar = {.window = 65, .step = 6}, .wrongDropCost = 3,
      .bonusFactor = 5},
     {.level = 3, .firstHold = 80, .finalHold = 80}},
    // Level 4, Step4_Pannik: feeding the baby.
    {{.clockLength = 250, .ticksPerSecond = 31, .firstRequestDelay = 30, .bubbleDelay = 20,
      .impatienceStep = 170, .bar = {.window = 45, .step = 8}, .wrongDropCost = 2,
      .bonusFactor = 8},
     {.level = 4, .firstHold = 40, .finalHold = 80, .toolOffX = -700}},
};
// clang-format on

inline constexpr const LevelParams& kLevel1Params = kLevelParams[0];
inline constexpr const LevelParams& kLevel2Params = kLevelParams[1];
inline constexpr const LevelParams& kLevel3Params = kLevelParams[2];
inline constexpr const LevelParams& kLevel4Params = kLevelParams[3];

}  // namespace pannik::machinery
