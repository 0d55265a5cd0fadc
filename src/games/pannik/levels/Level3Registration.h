#pragma once

#include "engine/code/ModuleApi.h"

namespace pannik {

// Registers the table-setting level and the clips it uses.
void registerLevel3(engine::ModuleRegistrar& r);

}  // namespace pannik
