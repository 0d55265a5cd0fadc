#pragma once

#include "engine/code/ModuleApi.h"

namespace posyla {

// Registers the game's symbol library, its classes and its root class ("Posyla").
void registerModule(engine::ModuleRegistrar& registrar);

}  // namespace posyla
