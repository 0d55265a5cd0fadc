#pragma once

#include "engine/code/ModuleApi.h"

namespace posyla {

// Level 4's class and its clips.
void registerLevel4(engine::ModuleRegistrar& r);

}  // namespace posyla
