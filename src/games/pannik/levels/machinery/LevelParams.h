#pragma once

#include "games/common/levels/LevelEntry.h"
#include "games/common/levels/LevelValues.h"
#include "games/pannik/sound/SoundController_Pannik.h"

namespace pannik::machinery {

// What only the kitchen's levels have, beside the shared level values.
struct PannikValues {
  int firstHold = 0;              // reaction hold between requests or groups
  int finalHold = 0;              // reaction hold before the level-up (0: none)
  bool costWhileWaiting = false;  // the wrong-drop cost applies while isWaiting is set
  double toolOffX = -500;         // where the tooltip goes when no tip shows
};

// The values in which the four kitchen levels differ, one row per level: the
// shared level values, then what only the kitchen has.
struct LevelParams : common::levels::LevelEntry, common::levels::LevelValues, PannikValues {};

// clang-format off
inline constexpr LevelParams kLevelParams[] = {
    // Level 1: shopping with the trolley.
    {{.level = 1, .className = "Step1_Pannik", .music = SoundController_Pannik::MUSIC_INGAME1},
     {.clockLength = 360, .ticksPerSecond = 25, .firstRequestDelay = 10, .bubbleDelay = 8,
      .impatienceStep = 70, .bar = {.window = 40, .step = 8}, .wrongDropCost = 3,
      .bonusFactor = 5},
     {.firstHold = 30, .finalHold = 60, .costWhileWaiting = true}},
    // Level 2: cooking a puree.
    {{.level = 2, .className = "Step2_Pannik", .music = SoundController_Pannik::MUSIC_INGAME2},
     {.clockLength = 180, .ticksPerSecond = 31, .firstRequestDelay = 30, .bubbleDelay = 20,
      .impatienceStep = 170, .bar = {.window = 40, .step = 10}, .wrongDropCost = 3,
      .bonusFactor = 10},
     {.firstHold = 50, .finalHold = 80, .toolOffX = -700}},
    // Level 3: setting the table.
    {{.level = 3, .className = "Step3_Pannik", .music = SoundController_Pannik::MUSIC_INGAME3},
     {.clockLength = 150, .ticksPerSecond = 31, .firstRequestDelay = 30, .bubbleDelay = 20,
      .impatienceStep = 170, .bar = {.window = 65, .step = 6}, .wrongDropCost = 3,
      .bonusFactor = 5},
     {.firstHold = 80, .finalHold = 80}},
    // Level 4: feeding the baby.
    {{.level = 4, .className = "Step4_Pannik", .music = SoundController_Pannik::MUSIC_INGAME4},
     {.clockLength = 250, .ticksPerSecond = 31, .firstRequestDelay = 30, .bubbleDelay = 20,
      .impatienceStep = 170, .bar = {.window = 45, .step = 8}, .wrongDropCost = 2,
      .bonusFactor = 8},
     {.firstHold = 40, .finalHold = 80, .toolOffX = -700}},
};
// clang-format on

inline constexpr const LevelParams& kLevel1Params = kLevelParams[0];
inline constexpr const LevelParams& kLevel2Params = kLevelParams[1];
inline constexpr const LevelParams& kLevel3Params = kLevelParams[2];
inline constexpr const LevelParams& kLevel4Params = kLevelParams[3];

}  // namespace pannik::machinery
