#pragma once

#include "engine/code/ModuleApi.h"

namespace zorbo::clips {

// The clips of the bathroom (level 11): its bubble, the friends' entrance,
// the heroine's lines and the alien's bath animations. A few serve other
// levels too (the shocked face, the wave, the yes, the arrival in the
// kitchen). Each acts on its room only when it finds it at its depth.
void registerBathRoomClips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
