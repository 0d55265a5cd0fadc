#pragma once

#include <vector>

#include "engine/code/ModuleApi.h"
#include "games/whiskit/clips/StoryClip.h"

namespace whiskit::clips {

// The story clips of level 5, serving the family; three of them play again
// on the win screen.
const std::vector<ClipScript>& level5Scripts();

// Level 5's story clips, registered under their symbol names.
void registerLevel5(engine::ModuleRegistrar& r);

}  // namespace whiskit::clips
