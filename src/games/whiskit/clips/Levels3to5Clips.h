#pragma once

#include "engine/code/ModuleApi.h"

namespace whiskit::clips {

// The clips of levels 3 to 5 registered under their symbol names: the hint
// bubbles of the baking (`hintbubbletvk2_829`), kebab (`hintbubblestep7_905`)
// and serving (`hintbubbletvk3_275`) levels.
void registerLevels3to5(engine::ModuleRegistrar& r);

}  // namespace whiskit::clips
