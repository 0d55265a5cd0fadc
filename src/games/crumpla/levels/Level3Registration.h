#pragma once

#include "engine/code/ModuleApi.h"

namespace crumpla {

// Level 3's timeline clips and the heroine's two poses there (the level class
// itself is registered with the other levels).
void registerLevel3Clips(engine::ModuleRegistrar& r);

}  // namespace crumpla
