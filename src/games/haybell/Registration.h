#pragma once

#include "engine/code/ModuleApi.h"

namespace haybell {

// Registers the game's symbol library, its classes and its root class ("Haybell").
void registerModule(engine::ModuleRegistrar& registrar);

}  // namespace haybell
