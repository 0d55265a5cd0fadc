#pragma once

#include "engine/code/ModuleApi.h"

namespace posyla {

// Level 2's class and its clips.
void registerLevel2(engine::ModuleRegistrar& r);

}  // namespace posyla
