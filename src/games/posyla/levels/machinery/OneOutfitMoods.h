#pragma once

#include <span>
#include <string_view>

#include "games/posyla/levels/machinery/LevelMachinery.h"

namespace posyla::machinery {

// The child's impatience ladder and jumps in the levels where she wears one
// outfit (level 1 also has her second outfit's labels).
inline constexpr Mood kOneOutfitLadder[] = {
    {"normal", "watch", "watch"}, {"watch", "tense", "tense"},    {"tense", "sobbing", "sob"},
    {"sobbing", "crying", "cry"}, {"crying", "sobbing", "sob"},   {"*ExpNormal", "+1", "tense"},
    {"*ExpTense", "+1", "sob"},   {"*ExpSobbing", "-1", "tense"},
};
inline constexpr Mood kOneOutfitJump[] = {
    {"normal", "tense", "tense"}, {"watch", "tense", "tense"},   {"tense", "sobbing", "sob"},
    {"sobbing", "crying", "cry"}, {"*ExpNormal", "+1", "tense"}, {"*ExpTense", "+1", "sob"},
};

// The labels of that one outfit that keep the cry, sob and watch sounds
// running; what keeps the tense sound differs by level.
inline constexpr std::string_view kOneOutfitCry[] = {"crying"};
inline constexpr std::string_view kOneOutfitSob[] = {"sobbing"};
inline constexpr std::string_view kOneOutfitWatch[] = {"watch"};

// The tables of a level where the child wears one outfit: the level's own
// cues, the dad's ladder and jumps, what keeps the tense sound, whether
// carrying stops every mood sound, and the shelf homes.
constexpr LevelTables oneOutfitTables(std::span<const Cue> cues, std::span<const Mood> dadLadder,
                                      std::span<const Mood> dadJump,
                                      std::span<const std::string_view> keepTense,
                                      bool stopAllWhileCarried,
                                      std::span<const std::string_view> shelfItems) {
  return {.cues = cues,
          .childLadder = kOneOutfitLadder,
          .childJump = kOneOutfitJump,
          .dadLadder = dadLadder,
          .dadJump = dadJump,
          .loopKeeps = {.cry = kOneOutfitCry,
                        .sob = kOneOutfitSob,
                        .watch = kOneOutfitWatch,
                        .tense = keepTense,
                        .stopAllWhileCarried = stopAllWhileCarried},
          .shelfItems = shelfItems};
}

}  // namespace posyla::machinery
