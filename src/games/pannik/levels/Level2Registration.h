#pragma once

#include "engine/code/ModuleApi.h"

namespace pannik {

// Registers level 2 (Step2_Pannik) and the clips of its scene.
void registerLevel2(engine::ModuleRegistrar& r);

}  // namespace pannik
