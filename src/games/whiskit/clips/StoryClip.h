#pragma once

#include "games/common/levels/ClipScript.h"

namespace whiskit::clips {

using namespace common::levels::steps;

// The frame's owner is the win screen: the clip's grandparent is the game's
// win screen, where the clip plays without a level.
inline constexpr int kOnWinScreen = -1;

// The level of number `level`, `depth` parents above the clip (1: the clip is
// placed in the level; 2: in a character placed in the level); the frame
// plays only there. kOnWinScreen: the frame plays only on the win screen.
constexpr Owner in(int level, int depth) {
  return {.level = level, .up = {depth, depth}};
}

// Whiskit's levels and sounds, as the story clips' scripts reach them: the
// loop counters by the level's names, and the flag "toviHintCalled".
const common::levels::ClipGame& clipGame();

// A timeline clip of the levels' story, driven by its script.
class StoryClip : public common::levels::ScriptedClip {
 public:
  explicit StoryClip(const ClipScript& script) : ScriptedClip(clipGame(), script) {}
};

}  // namespace whiskit::clips
