#pragma once

#include <array>
#include <string_view>

#include "games/common/levels/LevelValues.h"

namespace whiskit::machinery {

// How a level that has done its last demand ends when the car drives off.
enum class EndPath {
  GameOver,      // the car's ending passes the level at once (straight into the next one)
  LevelUpPanel,  // the car's ending opens the level-up panel
};

// The values in which Whiskit's levels differ, one column per level. The
// shared values first (clock, ticks per second, bubble delay, ladder period,
// bar window, wrong-drop cost, bonus per second), then Whiskit's own.
struct LevelParams : common::levels::LevelValues {
  int level = 1;                   // which of the game's score fields the level writes
  bool clockFromShared = false;    // the clock starts at the shared currentTime
  bool writesCurrentTime = false;  // the clock is copied to currentTime every tick
  int scoreOffset = 0;             // points shown (and totalled) on top of the level's own
  bool barFromShared = false;      // the bar starts at the shared currentBarFrame
  std::string_view lookLabel;      // the look-away label that climbs to "tense" when pending
  bool parrotRows = false;         // the "normalparrot" / "tenseparrot" ladder rows
  // Inner bubble labels that actHint does not count as a request (thinking).
  std::array<std::string_view, 2> notRequests{};
  bool handUntilLevelUp = false;       // the custom cursor only while showHand is set
  bool pauseTapsWhileCarrying = true;  // the pause button takes taps while a copy is carried
  bool pauseRefusedOnLevelUp = false;  // the pause tap does nothing once `levelup` is set
  EndPath end = EndPath::GameOver;
  // The goal character: the level ends once it shows "happy" (none: the level
  // ends by its own hooks).
  std::string_view goalRig;
  int endDelay = 0;               // ticks from the goal state to the level-up
  bool replayKeepsLevel = false;  // the panel's Replay restarts this level
  bool nextStartsGame = false;    // the panel's Next goes on to the game's end, not an intro
  // Homes that step one frame on when their copy is taken and one back when
  // it has flown home (the others go to frame 2 and back to frame 1): by
  // name, and any name containing `steppedHomesContaining` when it is set.
  std::array<std::string_view, 4> steppedHomes{};
  std::string_view steppedHomesContaining;

  bool stepsHome(std::string_view name) const {
    if (!steppedHomesContaining.empty() && name.find(steppedHomesContaining) != name.npos)
      return true;
    for (std::string_view home : steppedHomes)
      if (!home.empty() && home == name) return true;
    return false;
  }
};

// clang-format off
inline constexpr LevelParams kLevelParams[] = {
//  clock ticks/s first bubble ladder {window step} cost bonus
  {{420,  25,     0,    3,     130,   {25, 8},      2,   0},
// level fromShared writesTime offset barShared look        parrot notRequests                  handUntil pauseCarry refused end
   1,    false,     true,      0,     false,    "lookdown", true,  {},                          false,    true,      false,  EndPath::GameOver},
  {{420,  25,     0,    3,     60,    {18, 8},      2,   5},
   2,    true,      false,     700,   true,     "lookleft", false, {"h_fruitthink", "h_think"}, true,     false,     true,   EndPath::LevelUpPanel},
//  clock ticks/s first bubble ladder {window step} cost bonus
  {{300,  25,     0,    3,     60,    {15, 8},      2,   8},
// level fromShared writesTime offset barShared look        parrot notRequests                  handUntil pauseCarry refused end
   3,    false,     false,     0,     false,    "lookleft", false, {},                          false,    false,     true,   EndPath::LevelUpPanel,
// goal    delay replayKeeps nextStarts stepped homes                                    containing
   "tovi1", 15,   true,       false,     {"sheet", "bowl1"},                              "panelObj"},
  {{300,  25,     0,    3,     60,    {28, 8},      2,   8},
   4,    false,     false,     0,     false,    "lookleft", false, {},                          false,    false,     true,   EndPath::LevelUpPanel,
   "tovi1", 15,   true,       false,     {"plate", "fruitplate", "water", "fruitpiece"}, ""},
  {{240,  25,     0,    3,     60,    {65, 8},      2,   4},
   5,    false,     false,     0,     false,    "lookleft", false, {"h_mommini"},               false,    false,     true,   EndPath::LevelUpPanel,
   "tovi2", 15,   true,       true,      {"drag_chilli", "basket", "drag_mini"},          ""},
};
// clang-format on

inline constexpr const LevelParams& kLevel1Params = kLevelParams[0];
inline constexpr const LevelParams& kLevel2Params = kLevelParams[1];
inline constexpr const LevelParams& kLevel3Params = kLevelParams[2];
inline constexpr const LevelParams& kLevel4Params = kLevelParams[3];
inline constexpr const LevelParams& kLevel5Params = kLevelParams[4];

}  // namespace whiskit::machinery
