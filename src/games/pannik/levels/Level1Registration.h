#pragma once

#include "engine/code/ModuleApi.h"

namespace pannik {

// Registers level 1 (Step1_Pannik), its clips and the clips every kitchen
// level shares (the level-up panel).
void registerLevel1(engine::ModuleRegistrar& r);

}  // namespace pannik
