#pragma once

#include <vector>

#include "engine/code/ModuleApi.h"
#include "games/whiskit/clips/StoryClip.h"

namespace whiskit::clips {

// The story clips of levels 1 and 2 and the reaction clips the levels share.
const std::vector<ClipScript>& level1Scripts();
const std::vector<ClipScript>& level2Scripts();
const std::vector<ClipScript>& sharedScripts();
// The story clips of level 3, baking.
const std::vector<ClipScript>& level3Scripts();

// Registers one story clip class per script, under the script's symbol name.
void registerScripts(engine::ModuleRegistrar& r, const std::vector<ClipScript>& scripts);

}  // namespace whiskit::clips
