#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "games/common/levels/LevelValues.h"

namespace zorbo::machinery {

// What only the story's activities have, beside the shared level values.
struct StoryValues {
  std::string_view className = {};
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
// class: the shared level values (clock, ticks per displayed second, bubble
// delay, ladder period, the gradual bar's window, bonus per second), then
// what only the story has.
struct ActivityValues : common::levels::LevelValues, StoryValues {};

// clang-format off
inline constexpr ActivityValues kActivities[] = {
    {{.clockLength = 360, .ticksPerSecond = 25, .bubbleDelay = 2, .impatienceStep = 50},
     {.className = "Step1_Zorbo", .barPerSuccess = 3, .hintBubble = true, .wrongDropStep = true}},
    {{.clockLength = 360, .ticksPerSecond = 25, .bubbleDelay = 2, .impatienceStep = 50},
     {.className = "Step2_Zorbo", .barPerSuccess = 3, .hintBubble = true}},
    {{.clockLength = 360, .ticksPerSecond = 25, .bubbleDelay = 2, .impatienceStep = 50,
      .bonusFactor = 15},
     {.className = "Step3_Zorbo", .barPerSuccess = 3, .hintBubble = true, .wrongDropStep = true,
      .levelUpPanel = true}},
    {{.clockLength = 360, .ticksPerSecond = 25, .bubbleDelay = 2},
     {.className = "Step4_Zorbo", .barPerSuccess = 3, .chapterOfFirst = 4, .chapterOfOthers = 4}},
    {{.clockLength = 360, .ticksPerSecond = 31, .bubbleDelay = 2,
      .bar = {.window = 20, .step = 6}},
     {.className = "Step5_Zorbo", .chapterOfFirst = 4, .chapterOfOthers = 4}},
    {{.clockLength = 360, .ticksPerSecond = 25, .bubbleDelay = 2, .impatienceStep = 50},
     {.className = "Step6_Zorbo", .barPerSuccess = 2, .hintBubble = true, .chapterOfOthers = 4}},
    {{.clockLength = 360, .ticksPerSecond = 25, .bubbleDelay = 2},
     {.className = "Step7_Zorbo", .barPerSuccess = 2, .tweenSeconds = 0.1, .chapterOfOthers = 4}},
    {{.clockLength = 3600, .ticksPerSecond = 25, .bubbleDelay = 2, .impatienceStep = 25},
     {.className = "BathRoom_Zorbo", .barPerSuccess = 2, .hintBubble = true,
      .wrongDropStep = true, .chapterOfFirst = 3, .chapterOfOthers = 3}},
};
// clang-format on
// The care rooms: the living room keeps only the carried score, the bedroom
// fills its bar over a window (one frame every third tick of it).
// clang-format off
inline constexpr ActivityValues kCareRooms[] = {
    {{.clockLength = 360, .ticksPerSecond = 31, .bubbleDelay = 30, .impatienceStep = 130},
     {.className = "LeavingRoom_Zorbo", .barPerSuccess = 3, .hintBubble = true,
      .chapterOfFirst = 2, .chapterOfOthers = 2, .carriedClock = false, .carriedBar = false}},
    {{.clockLength = 360, .ticksPerSecond = 31, .bubbleDelay = 2, .impatienceStep = 130,
      .bar = {.window = 20, .step = 3}, .bonusFactor = 15},
     {.className = "BedRoom_Zorbo", .hintBubble = true, .levelUpPanel = true,
      .chapterOfFirst = 2, .chapterOfOthers = 2}},
    {{.clockLength = 3600, .ticksPerSecond = 25, .bubbleDelay = 2, .impatienceStep = 50,
      .bonusFactor = 20},
     {.className = "Kitchen_Zorbo", .barPerSuccess = 2, .hintBubble = true, .levelUpPanel = true,
      .chapterOfFirst = 3, .chapterOfOthers = 3}},
};
// clang-format on

// The row of a class by name. A class without a row is a fault of the
// caller's: it gets an error rather than another activity's values.
constexpr const ActivityValues& activityValues(std::string_view className) {
  for (const ActivityValues& row : kActivities)
    if (row.className == className) return row;
  for (const ActivityValues& row : kCareRooms)
    if (row.className == className) return row;
  throw std::invalid_argument("no activity values for class " + std::string(className));
}

}  // namespace zorbo::machinery
