#pragma once

#include "engine/code/ModuleApi.h"

namespace zorbo {

// Registers the small clips that the screens hold: button faces, the pause
// screen's switch pictures, the win screen's star display, the map's stops
// and the link clips.
void registerScreenClips(engine::ModuleRegistrar& registrar);

}  // namespace zorbo
