#pragma once

#include "engine/code/ModuleApi.h"

namespace posyla {

// Registers the music and effects toggles under their class names.
void registerSoundClasses(engine::ModuleRegistrar& r);

}  // namespace posyla
