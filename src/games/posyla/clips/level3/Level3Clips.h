#pragma once

#include "engine/code/ModuleApi.h"

namespace posyla::clips {

// Registers the clips of level 3 (the night) by their symbol names.
void registerLevel3Clips(engine::ModuleRegistrar& r);

}  // namespace posyla::clips
