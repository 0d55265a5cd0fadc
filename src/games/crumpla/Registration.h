#pragma once

#include "engine/code/ModuleApi.h"

namespace crumpla {

// Registers the game's symbol library, its classes and its root class ("Crumpla").
void registerModule(engine::ModuleRegistrar& registrar);

// What both builds register alike: the symbol library and every class but the
// document class (container, step base, levels, screens, sound toggles).
void registerSharedClasses(engine::ModuleRegistrar& registrar);

}  // namespace crumpla
