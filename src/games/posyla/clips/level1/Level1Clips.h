#pragma once

#include "engine/code/ModuleApi.h"

namespace posyla::clips {

// Registers the clips of level 1 (the home and the mall) by their symbol names.
void registerLevel1Clips(engine::ModuleRegistrar& r);

}  // namespace posyla::clips
