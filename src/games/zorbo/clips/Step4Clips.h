#pragma once

#include "engine/code/ModuleApi.h"

namespace zorbo::clips {

// The clips of the alien's planet (level 4). Each finds its owner two
// parents up (the shout's inner call three) and acts only for an owner of its
// class; the heroine's shout also calls her name on the title screen.
void registerStep4Clips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
