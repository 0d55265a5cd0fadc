#pragma once

#include "engine/code/ModuleApi.h"

namespace posyla {

// Level 3's class and its clips.
void registerLevel3(engine::ModuleRegistrar& r);

}  // namespace posyla
