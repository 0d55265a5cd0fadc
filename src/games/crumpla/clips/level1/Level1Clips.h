#pragma once

#include "engine/code/ModuleApi.h"

namespace crumpla::clips {

// Registers the timeline clips of level 1, the living room, by their symbol
// names.
void registerLevel1Scripts(engine::ModuleRegistrar& r);

}  // namespace crumpla::clips
