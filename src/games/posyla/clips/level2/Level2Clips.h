#pragma once

#include "engine/code/ModuleApi.h"

namespace posyla::clips {

// Registers the clips of level 2 (the kitchen) by their symbol names.
void registerLevel2Clips(engine::ModuleRegistrar& r);

}  // namespace posyla::clips
