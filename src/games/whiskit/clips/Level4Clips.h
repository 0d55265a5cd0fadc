#pragma once

#include <vector>

#include "engine/code/ModuleApi.h"
#include "games/whiskit/clips/StoryClip.h"

namespace whiskit::clips {

// The story clips of level 4, the fruit kebabs.
const std::vector<ClipScript>& level4Scripts();

// Level 4's classes: the level and its story clips.
void registerLevel4(engine::ModuleRegistrar& r);

}  // namespace whiskit::clips
