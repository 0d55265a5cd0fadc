#pragma once

#include "engine/code/ModuleApi.h"

namespace crumpla {

// Registers the game's symbol library, its classes and its root class ("Crumpla").
void registerModule(engine::ModuleRegistrar& registrar);

}  // namespace crumpla
