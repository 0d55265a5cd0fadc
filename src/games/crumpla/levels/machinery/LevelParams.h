#pragma once

#include <span>
#include <string_view>

#include "games/common/levels/LevelEntry.h"
#include "games/common/levels/LevelValues.h"
#include "games/crumpla/sound/SoundController_Crumpla.h"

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

// What only the tea-party levels have, beside the shared level values.
struct CrumplaValues {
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

// The values in which the tea-party levels differ, one row per level: the
// shared level values, then what only this game has.
struct LevelParams : common::levels::LevelEntry, common::levels::LevelValues, CrumplaValues {};

// clang-format off
inline constexpr LevelParams kLevelParams[] = {
    // Level 1: invitation cards and the tea set.
    {{.level = 1, .className = "Step1_Crumpla", .music = SoundController_Crumpla::MUSIC_INGAME1},
     {.clockLength = 300, .ticksPerSecond = 25, .bubbleDelay = 5, .impatienceStep = 60,
      .bar = {.window = 20, .step = 6}, .wrongDropCost = 2, .bonusFactor = 10},
     {.watchLike = "shock", .cardRows = true, .notWaiting = kLevel1NotWaiting,
      .catPeriod = 150, .cats = kLevel1Cats}},
    // Level 2: making tea in the kitchen.
    {{.level = 2, .className = "Step2_Crumpla", .music = SoundController_Crumpla::MUSIC_INGAME2},
     {.clockLength = 240, .ticksPerSecond = 25, .bubbleDelay = 5, .impatienceStep = 60,
      .bar = {.window = 20, .step = 8}, .wrongDropCost = 2, .bonusFactor = 10},
     {.watchLike = "lookdown", .sobToCryAlways = true, .costOnLadderLabels = true,
      .raiseCursor = true, .toolOffX = -1000, .firstOrderTime = 30}},
    // Level 3: dressing up.
    {{.level = 3, .className = "Step3_Crumpla", .music = SoundController_Crumpla::MUSIC_INGAME3},
     {.clockLength = 240, .ticksPerSecond = 25, .bubbleDelay = 5, .impatienceStep = 60,
      .bar = {.window = 20, .step = 5}, .wrongDropCost = 2, .bonusFactor = 10},
     {.goalClip = "tovi2", .watchLike = "lookatdog", .sobToCryAlways = true,
      .costOnLadderLabels = true, .raiseCursor = true, .catPeriod = 150, .crossFrom = "lookcat1",
      .crossTo = "Exptensecrown", .stayingCopy = "Dtissue", .stayingHints = kLevel3TissueHints,
      .cats = kLevel3Cats}},
    // Level 4: the party with three friends.
    {{.level = 4, .className = "Step4_Crumpla", .music = SoundController_Crumpla::MUSIC_INGAME4},
     {.clockLength = 240, .ticksPerSecond = 25, .bubbleDelay = 5, .impatienceStep = 60,
      .bar = {.window = 20, .step = 10}, .wrongDropCost = 2, .bonusFactor = 10},
     {.sobToCryAlways = true, .costOnLadderLabels = true, .raiseCursor = true,
      .framedHomes = kLevel4FramedHomes, .lastLevel = true}},
};
// clang-format on

inline constexpr const LevelParams& kLevel1Params = kLevelParams[0];
inline constexpr const LevelParams& kLevel2Params = kLevelParams[1];
inline constexpr const LevelParams& kLevel3Params = kLevelParams[2];
inline constexpr const LevelParams& kLevel4Params = kLevelParams[3];

}  // namespace crumpla::machinery
