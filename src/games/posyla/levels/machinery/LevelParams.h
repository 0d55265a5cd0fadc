#pragma once

#include "games/common/levels/LevelEntry.h"
#include "games/common/levels/LevelValues.h"
#include "games/posyla/sound/SoundController_Posyla.h"

namespace posyla::machinery {

// What only this game's levels have, beside the shared level values.
struct PosylaValues {
  int childArmedCost = 0;      // more bar frames lost while the child's slot is armed
  bool resetsDadWait = false;  // a wrong drop restarts the dad's counter too
};

// The values in which the levels differ, one row per level: which level it
// is, the shared level values, then what only this game has. Level 4 runs on
// its own machinery and has no values here.
struct LevelParams : common::levels::LevelEntry, common::levels::LevelValues, PosylaValues {};

// clang-format off
inline constexpr LevelParams kLevelParams[] = {
    // Level 1: the piggy bank and the shopping trip.
    {{.level = 1, .className = "Step1_Posyla", .music = SoundController_Posyla::MUSIC_INGAME1},
     {.clockLength = 300, .ticksPerSecond = 25, .firstRequestDelay = 10, .bubbleDelay = 5,
      .impatienceStep = 60, .bar = {.window = 24, .step = 8}, .wrongDropCost = 2,
      .bonusFactor = 10},
     {}},
    // Level 2: baking a cake with father.
    {{.level = 2, .className = "Step2_Posyla", .music = SoundController_Posyla::MUSIC_INGAME2},
     {.clockLength = 300, .ticksPerSecond = 25, .firstRequestDelay = 10, .bubbleDelay = 5,
      .impatienceStep = 60, .bar = {.window = 16, .step = 8}, .wrongDropCost = 2,
      .bonusFactor = 10},
     {.childArmedCost = 2, .resetsDadWait = true}},
    // Level 3: decorating and setting the table.
    {{.level = 3, .className = "Step3_Posyla", .music = SoundController_Posyla::MUSIC_INGAME3},
     {.clockLength = 240, .ticksPerSecond = 25, .firstRequestDelay = 10, .bubbleDelay = 5,
      .impatienceStep = 60, .bar = {.window = 26, .step = 8}, .wrongDropCost = 2,
      .bonusFactor = 10},
     {}},
    // Level 4: the surprise for mom, on its own machinery (its name and music
    // only).
    {{.level = 4, .className = "Step4_Posyla", .music = SoundController_Posyla::MUSIC_INGAME4}, {}, {}},
};
// clang-format on

}  // namespace posyla::machinery
