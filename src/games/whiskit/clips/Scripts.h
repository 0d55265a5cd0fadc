#pragma once

#include <vector>

#include "engine/code/ModuleApi.h"
#include "games/whiskit/clips/StoryClip.h"
#include "games/whiskit/sound/SoundController_Whiskit.h"

namespace whiskit::clips {

// What the files of story clips write their rows with: the steps, the sound
// ids, and how far up a clip finds its level.
namespace rows {
using namespace common::levels::steps;
using SC = SoundController_Whiskit;
// The levels that own the clips, by number.
inline constexpr int L1 = 1, L2 = 2, L3 = 3, L4 = 4, L5 = 5;
inline constexpr int kPlaced = 1;  // the clip is placed in the level
inline constexpr int kHost = 2;    // in a character or prop placed in the level
inline constexpr int kZoomed = 4;  // in the zoomed Tovi of a close-up of the mall
}  // namespace rows

// The story clips of levels 1 and 2 and the reaction clips the levels share.
const std::vector<ClipScript>& level1Scripts();
const std::vector<ClipScript>& level2Scripts();
const std::vector<ClipScript>& sharedScripts();
// The story clips of level 3, baking.
const std::vector<ClipScript>& level3Scripts();

// Registers one story clip class per script, under the script's symbol name.
void registerScripts(engine::ModuleRegistrar& r, const std::vector<ClipScript>& scripts);

}  // namespace whiskit::clips
