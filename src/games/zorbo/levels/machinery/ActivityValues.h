#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "games/common/levels/LevelEntry.h"
#include "games/common/levels/LevelValues.h"

namespace zorbo::machinery {

// What only the story's activities have, beside the shared level values.
struct StoryValues {
  int barPerSuccess = 0;       // bar frames per success; 0: the gradual bar
  bool hintBubble = false;     // the activity opens the hint bubble
  bool wrongDropStep = false;  // a wrong drop steps the heroine's ladder
  double tweenSeconds = 0.4;   // the flight of a copy
  bool levelUpPanel = false;   // some sub-level ends in the level-up panel
  int chapterOfFirst = 1;      // the chapter total written in sub-level 1
  int chapterOfOthers = 1;     // ... and in the other sub-levels
  bool carriedClock = true;    // init takes the carried clock when it is not 0
  bool carriedBar = true;      // init sends the bar to the carried frame
};

// The values in which the story's activities differ, one row per activity
// class in the game's level order (the steps, then the rooms): which level it
// is and its class (the music is chosen by the progression, by sub-level and
// state), the shared level values (clock, ticks per displayed second, bubble
// delay, ladder period, the gradual bar's window, bonus per second), then
// what only the story has.
struct ActivityValues : common::levels::LevelEntry, common::levels::LevelValues, StoryValues {};

// clang-format off
inline constexpr ActivityValues kActivities[] = {
    {{.level = 1, .className = "Step1_Zorbo"},
     {.clockLength = 360, .ticksPerSecond = 25, .bubbleDelay = 2, .impatienceStep = 50},
     {.barPerSuccess = 3, .hintBubble = true, .wrongDropStep = true}},
    {{.level = 2, .className = "Step2_Zorbo"},
     {.clockLength = 360, .ticksPerSecond = 25, .bubbleDelay = 2, .impatienceStep = 50},
     {.barPerSuccess = 3, .hintBubble = true}},
    {{.level = 3, .className = "Step3_Zorbo"},
     {.clockLength = 360, .ticksPerSecond = 25, .bubbleDelay = 2, .impatienceStep = 50,
      .bonusFactor = 15},
     {.barPerSuccess = 3, .hintBubble = true, .wrongDropStep = true,
      .levelUpPanel = true}},
    {{.level = 4, .className = "Step4_Zorbo"},
     {.clockLength = 360, .ticksPerSecond = 25, .bubbleDelay = 2},
     {.barPerSuccess = 3, .chapterOfFirst = 4, .chapterOfOthers = 4}},
    {{.level = 5, .className = "Step5_Zorbo"},
     {.clockLength = 360, .ticksPerSecond = 31, .bubbleDelay = 2,
      .bar = {.window = 20, .step = 6}},
     {.chapterOfFirst = 4, .chapterOfOthers = 4}},
    {{.level = 6, .className = "Step6_Zorbo"},
     {.clockLength = 360, .ticksPerSecond = 25, .bubbleDelay = 2, .impatienceStep = 50},
     {.barPerSuccess = 2, .hintBubble = true, .chapterOfOthers = 4}},
    {{.level = 7, .className = "Step7_Zorbo"},
     {.clockLength = 360, .ticksPerSecond = 25, .bubbleDelay = 2},
     {.barPerSuccess = 2, .tweenSeconds = 0.1, .chapterOfOthers = 4}},
    // The care rooms: the living room keeps only the carried score, the
    // bedroom fills its bar over a window (one frame every third tick of it).
    {{.level = 8, .className = "LeavingRoom_Zorbo"},
     {.clockLength = 360, .ticksPerSecond = 31, .bubbleDelay = 30, .impatienceStep = 130},
     {.barPerSuccess = 3, .hintBubble = true,
      .chapterOfFirst = 2, .chapterOfOthers = 2, .carriedClock = false, .carriedBar = false}},
    {{.level = 9, .className = "BedRoom_Zorbo"},
     {.clockLength = 360, .ticksPerSecond = 31, .bubbleDelay = 2, .impatienceStep = 130,
      .bar = {.window = 20, .step = 3}, .bonusFactor = 15},
     {.hintBubble = true, .levelUpPanel = true,
      .chapterOfFirst = 2, .chapterOfOthers = 2}},
    {{.level = 10, .className = "Kitchen_Zorbo"},
     {.clockLength = 3600, .ticksPerSecond = 25, .bubbleDelay = 2, .impatienceStep = 50,
      .bonusFactor = 20},
     {.barPerSuccess = 2, .hintBubble = true, .levelUpPanel = true,
      .chapterOfFirst = 3, .chapterOfOthers = 3}},
    {{.level = 11, .className = "BathRoom_Zorbo"},
     {.clockLength = 3600, .ticksPerSecond = 25, .bubbleDelay = 2, .impatienceStep = 25},
     {.barPerSuccess = 2, .hintBubble = true,
      .wrongDropStep = true, .chapterOfFirst = 3, .chapterOfOthers = 3}},
};
// clang-format on

// The row of a class by name. A class without a row is a fault of the
// caller's: it gets an error rather than another activity's values.
constexpr const ActivityValues& activityValues(std::string_view className) {
  for (const ActivityValues& row : kActivities)
    if (std::string_view(row.className) == className) return row;
  throw std::invalid_argument("no activity values for class " + std::string(className));
}

}  // namespace zorbo::machinery
