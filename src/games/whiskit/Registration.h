#pragma once

#include "engine/code/ModuleApi.h"

namespace whiskit {

// Registers the game's symbol library, its classes and its root class ("Whiskit").
void registerModule(engine::ModuleRegistrar& registrar);

}  // namespace whiskit
