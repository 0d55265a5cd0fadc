#pragma once

#include "engine/code/ModuleApi.h"

namespace whiskit {

// Registers the clips that the screens hold: the link clips, the end
// screens' rigs and the star display.
void registerScreenClips(engine::ModuleRegistrar& registrar);

}  // namespace whiskit
