#pragma once

#include "engine/code/ModuleApi.h"

namespace pannik {

// Registers the feeding level and the clips it uses.
void registerLevel4(engine::ModuleRegistrar& r);

}  // namespace pannik
