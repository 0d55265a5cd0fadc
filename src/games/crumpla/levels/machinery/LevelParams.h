#pragma once

#include <span>
#include <string_view>

#include "games/common/levels/LevelValues.h"

namespace crumpla::machinery {

// The demands of level 1 that the heroine does not wait for: while one of
// them is open her ladder only turns between "normal" and "watch", and wrong
// drops cost nothing.
inline constexpr std::string_view kLevel1NotWaiting[] = {"h_mom",   "h_shopbag",     "h_stuff",
                                                         "h_mom1",  "h_mom2",        "h_cake",
                                                         "h_think", "h_removecover", "thinkcake"};

// A pet with a meow ladder: every period, the first pet of the level's list
// that shows its resting label starts its meow.
struct CatRow {
  const char* name;
  const char* rest;
  const char* meow;
};
inline constexpr CatRow kLevel1Cats[] = {{"cat", "normal", "meow"}};
inline constexpr CatRow kLevel3Cats[] = {{"cat1", "normal", "meow"},
                                         {"cat2", "normalcrown", "meowcrown"}};

// The bedroom's tissue stays on the pointer while the child's lips are asked
// for: a drop there is part of the wiping, not a miss.
inline constexpr std::string_view kLevel3TissueHints[] = {"h_tissue", "h_move"};

// The party's cake pops, tea set and open gift bag give one item a pick.
inline constexpr std::string_view kLevel4FramedHomes[] = {"cakepop", "teapot", "princessbag1"};

// The values in which the tea-party levels differ: the shared level values,
// and what only this game has.
struct LevelParams : common::levels::LevelValues {
  int level = 1;      // which of the game's totals the level writes
  int goalWait = 15;  // ticks of the shared counter from "happy" to the panel
  const char* goalClip = "tovi1";
  const char* watchLike = "";   // the label the ladder treats like "watch"
  bool cardRows = false;        // the craft-table heroine's card labels step by frames
  bool sobToCryAlways = false;  // "sobbing" to "cry" without a waiting demand too
  // Demands for which actHint leaves toviHintCalled false (none: always true).
  std::span<const std::string_view> notWaiting = {};
  // The wrong-drop bar cost only while the heroine shows a ladder label.
  bool costOnLadderLabels = false;
  bool raiseCursor = false;  // the cursor clip is raised to the top every tick
  double toolOffX = 0;       // where every pick moves the tooltip `tool` (0: no tooltip)
  int catPeriod = 0;         // ticks between the cat's meows (0: no cat)
  int firstOrderTime = 0;    // first delay of the request queue (levels without one: 0)
  double parkedX = -700;     // where used copies are parked
  // A story label from which the ladder (by the clock while a demand waits,
  // and on a wrong drop, there without bar cost) steps straight to `crossTo`.
  const char* crossFrom = "";
  const char* crossTo = "";
  // A copy with a home that stays on the pointer instead of flying home while
  // the main bubble's inner label is one of `stayingHints`.
  const char* stayingCopy = "";
  std::span<const std::string_view> stayingHints = {};
  std::span<const CatRow> cats = {};  // the pets that `catPeriod` paces
  // Homes that step one frame on at each pick and one back at each return.
  std::span<const std::string_view> framedHomes = {};
  bool lastLevel = false;  // the panel's next button leads on through startGame
};

// clang-format off
inline constexpr LevelParams kLevelParams[] = {
//  clock ticks/s first bubble ladder {window step} cost bonus
  {{300,  25,     0,    5,     60,    {20, 6},      2,   10},
   1, 15, "tovi1", "shock",    true,  false, kLevel1NotWaiting, false, false, 0,     150, 0,  -700,
   "", "", "", {}, kLevel1Cats},
  {{240,  25,     0,    5,     60,    {20, 8},      2,   10},
   2, 15, "tovi1", "lookdown", false, true,  {},                true,  true,  -1000, 0,   30, -700},
  {{240,  25,     0,    5,     60,    {20, 5},      2,   10},
   3, 15, "tovi2", "lookatdog", false, true, {},                true,  true,  0,     150, 0,  -700,
   "lookcat1", "Exptensecrown", "Dtissue", kLevel3TissueHints, kLevel3Cats},
  {{240,  25,     0,    5,     60,    {20, 10},     2,   10},
   4, 15, "tovi1", "",          false, true, {},                true,  true,  0,     0,   0,  -700,
   "", "", "", {}, {}, kLevel4FramedHomes, true},
};
// clang-format on

inline constexpr const LevelParams& kLevel1Params = kLevelParams[0];
inline constexpr const LevelParams& kLevel2Params = kLevelParams[1];
inline constexpr const LevelParams& kLevel3Params = kLevelParams[2];
inline constexpr const LevelParams& kLevel4Params = kLevelParams[3];

}  // namespace crumpla::machinery
