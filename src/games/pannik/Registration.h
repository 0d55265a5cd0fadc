#pragma once

#include "engine/code/ModuleApi.h"

namespace pannik {

// Registers the game's symbol library, its classes and its root class ("Pannik").
void registerModule(engine::ModuleRegistrar& registrar);

}  // namespace pannik
