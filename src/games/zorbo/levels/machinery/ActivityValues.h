#pragma once

#include <string_view>

#include "games/common/levels/LevelValues.h"

namespace zorbo::machinery {

// The values in which the story's activities differ: the shared level values
// (clock, ticks per displayed second, bubble delay, ladder period, the gradual
// bar's window, bonus per second) and what only the story has.
struct ActivityValues : common::levels::LevelValues {
  std::string_view className;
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

// clang-format off
inline constexpr ActivityValues kActivities[] = {
//  clock ticks/s first bubble ladder {window step} cost bonus  class              bar bubble wrongStep tween levelUp ch1 chN
  {{360,  25,     0,    2,     50,    {},           0,   0},    "Step1_Zorbo",     3,  true,  true,     0.4,  false,  1,  1},
  {{360,  25,     0,    2,     50,    {},           0,   0},    "Step2_Zorbo",     3,  true,  false,    0.4,  false,  1,  1},
  {{360,  25,     0,    2,     50,    {},           0,   15},   "Step3_Zorbo",     3,  true,  true,     0.4,  true,   1,  1},
  {{360,  25,     0,    2,     0,     {},           0,   0},    "Step4_Zorbo",     3,  false, false,    0.4,  false,  4,  4},
  {{360,  31,     0,    2,     0,     {20, 6},      0,   0},    "Step5_Zorbo",     0,  false, false,    0.4,  false,  4,  4},
  {{360,  25,     0,    2,     50,    {},           0,   0},    "Step6_Zorbo",     2,  true,  false,    0.4,  false,  1,  4},
  {{360,  25,     0,    2,     0,     {},           0,   0},    "Step7_Zorbo",     2,  false, false,    0.1,  false,  1,  4},
  {{3600, 25,     0,    2,     25,    {},           0,   0},    "BathRoom_Zorbo",  2,  true,  true,     0.4,  false,  3,  3},
};
// The care rooms: the living room keeps only the carried score, the bedroom
// fills its bar over a window (one frame every third tick of it).
//  clock ticks/s first bubble ladder {window step} cost bonus  class              bar bubble wrongStep tween levelUp ch1 chN clock  bar
inline constexpr ActivityValues kCareRooms[] = {
  {{360,  31,     0,    30,    130,   {},           0,   0},    "LeavingRoom_Zorbo", 3, true,  false,    0.4,  false,  2,  2,  false, false},
  {{360,  31,     0,    2,     130,   {20, 3},      0,   15},   "BedRoom_Zorbo",   0,  true,  false,    0.4,  true,   2,  2,  true,  true},
  {{3600, 25,     0,    2,     50,    {},           0,   20},   "Kitchen_Zorbo",   2,  true,  false,    0.4,  true,   3,  3,  true,  true},
};
// clang-format on

// The row of a class by name; the first row when the name has none.
constexpr const ActivityValues& activityValues(std::string_view className) {
  for (const ActivityValues& row : kActivities)
    if (row.className == className) return row;
  for (const ActivityValues& row : kCareRooms)
    if (row.className == className) return row;
  return kActivities[0];
}

}  // namespace zorbo::machinery
