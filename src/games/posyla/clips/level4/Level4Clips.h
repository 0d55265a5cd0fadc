#pragma once

#include "engine/code/ModuleApi.h"

namespace posyla::clips {

// Registers the clips of level 4 (the surprise for mom) by their symbol names.
void registerLevel4Clips(engine::ModuleRegistrar& r);

}  // namespace posyla::clips
