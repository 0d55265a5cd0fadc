#pragma once

#include "engine/code/ModuleApi.h"

namespace crumpla::clips {

// Registers the timeline clips of level 2, the kitchen, by their symbol
// names.
void registerLevel2Scripts(engine::ModuleRegistrar& r);

}  // namespace crumpla::clips
