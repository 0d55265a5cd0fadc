#pragma once

#include "games/common/levels/LevelEntry.h"
#include "games/common/levels/LevelValues.h"
#include "games/haybell/sound/SoundController_Haybell.h"

namespace haybell::machinery {

// What only the farm's levels have, beside the shared level values.
struct HaybellValues {
  int happyHold = 0;             // ticks of the happy hold before the next request
  double parkedX = -300;         // where a copy goes once it is no longer carried
  bool parkForgetsHome = false;  // parking also lets go of the copy's home
};

// The values in which the three farm levels differ, one row per level: the
// shared level values, then what only the farm has.
struct LevelParams : common::levels::LevelEntry, common::levels::LevelValues, HaybellValues {};

// Every level: 300 s on a clock of 31 ticks a second, 100 points a request,
// a bar window of 15 ticks at one frame per 5, 2 frames per armed request.
// clang-format off
inline constexpr LevelParams kLevelParams[] = {
    // Level 1: getting ready at home.
    {{.level = 1, .className = "Step1_Haybell", .music = SoundController_Haybell::MUSIC_INGAME1},
     {.clockLength = 300, .ticksPerSecond = 31, .firstRequestDelay = 30, .bubbleDelay = 5,
      .impatienceStep = 150, .bar = {.window = 15, .step = 5}, .wrongDropCost = 2,
      .bonusFactor = 8},
     {.happyHold = 30}},
    // Level 2: cleaning and feeding the animals.
    {{.level = 2, .className = "Step2_Haybell", .music = SoundController_Haybell::MUSIC_INGAME2},
     {.clockLength = 300, .ticksPerSecond = 31, .firstRequestDelay = 20, .bubbleDelay = 4,
      .impatienceStep = 150, .bar = {.window = 15, .step = 5}, .wrongDropCost = 2,
      .bonusFactor = 10},
     {.happyHold = 20, .parkedX = -500}},
    // Level 3: milking, shearing and collecting eggs.
    {{.level = 3, .className = "Step3_Haybell", .music = SoundController_Haybell::MUSIC_INGAME3},
     {.clockLength = 300, .ticksPerSecond = 31, .firstRequestDelay = 20, .bubbleDelay = 4,
      .impatienceStep = 90, .bar = {.window = 15, .step = 5}, .wrongDropCost = 2,
      .bonusFactor = 10},
     {.happyHold = 30, .parkForgetsHome = true}},
};
// clang-format on

inline constexpr int kPoints = 100;
// The level-up panel's frame at which its Next button works.
inline constexpr int kPanelShown = 16;

}  // namespace haybell::machinery
