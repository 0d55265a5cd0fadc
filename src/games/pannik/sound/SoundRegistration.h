#pragma once

#include "engine/code/ModuleApi.h"

namespace pannik {

// Registers the music and effects toggles under their class names.
void registerSoundClasses(engine::ModuleRegistrar& r);

}  // namespace pannik
