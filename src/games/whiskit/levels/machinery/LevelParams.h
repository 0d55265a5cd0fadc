#pragma once

#include <array>
#include <string_view>

#include "games/common/levels/LevelEntry.h"
#include "games/common/levels/LevelValues.h"
#include "games/whiskit/sound/SoundController_Whiskit.h"

namespace whiskit::machinery {

// How a level that has done its last demand ends when the car drives off.
enum class EndPath {
  GameOver,      // the car's ending passes the level at once (straight into the next one)
  LevelUpPanel,  // the car's ending opens the level-up panel
};

// What only Whiskit's levels have, beside the shared level values.
struct WhiskitValues {
  bool clockFromShared = false;     // the clock starts at the shared currentTime
  bool writesCurrentTime = false;   // the clock is copied to currentTime every tick
  int scoreOffset = 0;              // points shown (and totalled) on top of the level's own
  bool barFromShared = false;       // the bar starts at the shared currentBarFrame
  std::string_view lookLabel = {};  // the look-away label that climbs to "tense" when pending
  bool parrotRows = false;          // the "normalparrot" / "tenseparrot" ladder rows
  // Inner bubble labels that actHint does not count as a request (thinking).
  std::array<std::string_view, 2> notRequests = {};
  bool handUntilLevelUp = false;       // the custom cursor only while showHand is set
  bool pauseTapsWhileCarrying = true;  // the pause button takes taps while a copy is carried
  bool pauseRefusedOnLevelUp = false;  // the pause tap does nothing once `levelup` is set
  EndPath end = EndPath::GameOver;
  // The goal character: the level ends once it shows "happy" (none: the level
  // ends by its own hooks).
  std::string_view goalRig = {};
  int endDelay = 0;               // ticks from the goal state to the level-up
  bool replayKeepsLevel = false;  // the panel's Replay restarts this level
  bool nextStartsGame = false;    // the panel's Next goes on to the game's end, not an intro
  // Homes that step one frame on when their copy is taken and one back when
  // it has flown home (the others go to frame 2 and back to frame 1): by
  // name, and any name containing `steppedHomesContaining` when it is set.
  std::array<std::string_view, 4> steppedHomes = {};
  std::string_view steppedHomesContaining = {};

  bool stepsHome(std::string_view name) const {
    if (!steppedHomesContaining.empty() && name.find(steppedHomesContaining) != name.npos)
      return true;
    for (std::string_view home : steppedHomes)
      if (!home.empty() && home == name) return true;
    return false;
  }
};

// The values in which Whiskit's levels differ, one row per level: the shared
// values first, then Whiskit's own. The game numbers its levels 1 to 5; their
// classes are named otherwise (level 1 is Step5_Whiskit, level 2
// Step1_Whiskit, levels 3 to 5 Step2_Whiskit to Step4_Whiskit).
struct LevelParams : common::levels::LevelEntry, common::levels::LevelValues, WhiskitValues {};

// clang-format off
inline constexpr LevelParams kLevelParams[] = {
    // Level 1: tidying up at home.
    {{.level = 1, .className = "Step5_Whiskit", .music = SoundController_Whiskit::MUSIC_INGAME4},
     {.clockLength = 420, .ticksPerSecond = 25, .bubbleDelay = 3, .impatienceStep = 130,
      .bar = {.window = 25, .step = 8}, .wrongDropCost = 2},
     {.writesCurrentTime = true, .lookLabel = "lookdown", .parrotRows = true}},
    // Level 2: shopping at the mall, on the clock, bar and score of level 1.
    {{.level = 2, .className = "Step1_Whiskit", .music = SoundController_Whiskit::MUSIC_INGAME1},
     {.clockLength = 420, .ticksPerSecond = 25, .bubbleDelay = 3, .impatienceStep = 60,
      .bar = {.window = 18, .step = 8}, .wrongDropCost = 2, .bonusFactor = 5},
     {.clockFromShared = true, .scoreOffset = 700, .barFromShared = true,
      .lookLabel = "lookleft", .notRequests = {"h_fruitthink", "h_think"},
      .handUntilLevelUp = true, .pauseTapsWhileCarrying = false, .pauseRefusedOnLevelUp = true,
      .end = EndPath::LevelUpPanel}},
    // Level 3: baking with the oven keypad.
    {{.level = 3, .className = "Step2_Whiskit", .music = SoundController_Whiskit::MUSIC_INGAME2},
     {.clockLength = 300, .ticksPerSecond = 25, .bubbleDelay = 3, .impatienceStep = 60,
      .bar = {.window = 15, .step = 8}, .wrongDropCost = 2, .bonusFactor = 8},
     {.lookLabel = "lookleft", .pauseTapsWhileCarrying = false,
      .pauseRefusedOnLevelUp = true, .end = EndPath::LevelUpPanel, .goalRig = "tovi1",
      .endDelay = 15, .replayKeepsLevel = true, .steppedHomes = {"sheet", "bowl1"},
      .steppedHomesContaining = "panelObj"}},
    // Level 4: fruit kebabs.
    {{.level = 4, .className = "Step3_Whiskit", .music = SoundController_Whiskit::MUSIC_INGAME3},
     {.clockLength = 300, .ticksPerSecond = 25, .bubbleDelay = 3, .impatienceStep = 60,
      .bar = {.window = 28, .step = 8}, .wrongDropCost = 2, .bonusFactor = 8},
     {.lookLabel = "lookleft", .pauseTapsWhileCarrying = false,
      .pauseRefusedOnLevelUp = true, .end = EndPath::LevelUpPanel, .goalRig = "tovi1",
      .endDelay = 15, .replayKeepsLevel = true,
      .steppedHomes = {"plate", "fruitplate", "water", "fruitpiece"}}},
    // Level 5: serving the family.
    {{.level = 5, .className = "Step4_Whiskit", .music = SoundController_Whiskit::MUSIC_INGAME4},
     {.clockLength = 240, .ticksPerSecond = 25, .bubbleDelay = 3, .impatienceStep = 60,
      .bar = {.window = 65, .step = 8}, .wrongDropCost = 2, .bonusFactor = 4},
     {.lookLabel = "lookleft", .notRequests = {"h_mommini"},
      .pauseTapsWhileCarrying = false, .pauseRefusedOnLevelUp = true,
      .end = EndPath::LevelUpPanel, .goalRig = "tovi2", .endDelay = 15, .replayKeepsLevel = true,
      .nextStartsGame = true, .steppedHomes = {"drag_chilli", "basket", "drag_mini"}}},
};
// clang-format on

inline constexpr const LevelParams& kLevel1Params = kLevelParams[0];
inline constexpr const LevelParams& kLevel2Params = kLevelParams[1];
inline constexpr const LevelParams& kLevel3Params = kLevelParams[2];
inline constexpr const LevelParams& kLevel4Params = kLevelParams[3];
inline constexpr const LevelParams& kLevel5Params = kLevelParams[4];

}  // namespace whiskit::machinery
