#pragma once

#include "engine/code/ModuleApi.h"

namespace zorbo {

// Registers the game's symbol library, its classes and its root class ("Zorbo").
void registerModule(engine::ModuleRegistrar& registrar);

}  // namespace zorbo
