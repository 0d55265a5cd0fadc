#pragma once

#include "engine/code/ModuleApi.h"

namespace posyla {

// Level 1's class, its clips and the panel every level shows.
void registerLevel1(engine::ModuleRegistrar& r);

}  // namespace posyla
