#pragma once

#include "engine/code/ModuleApi.h"

namespace zorbo::clips {

// The clips of the bedroom (level 9): its bubble and speech circle, the
// heroine's lines, the alien's animations in bed, the mosquito, the kiss icon
// and spots, the ball and the props. The dream line also serves the parcel
// scene and the laugh with hearts the first-aid scene. Each acts on its room
// only when it finds it at its depth.
void registerBedRoomClips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
