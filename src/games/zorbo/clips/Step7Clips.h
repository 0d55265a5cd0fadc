#pragma once

#include "engine/code/ModuleApi.h"

namespace zorbo::clips {

// The clips of the crash memory and the rocket-part hunt (level 7); the
// crashing rocket also comes down in the news (level 6), and the speech
// dialogs also talk in the living room.
void registerStep7Clips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
