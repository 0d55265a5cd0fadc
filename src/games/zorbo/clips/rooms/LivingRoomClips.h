#pragma once

#include "engine/code/ModuleApi.h"

namespace zorbo::clips {

// The clips of the living room (level 8): its bubble, the heroine's parting
// line and exit, the alien stroked, on the chair with the remote, the rays,
// the dance, the juice and its sleep, and the props (TV, video game, juice,
// speech circle). Each acts on the room only when it finds it at its depth.
void registerLivingRoomClips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
