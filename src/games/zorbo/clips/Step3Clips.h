#pragma once

#include "engine/code/ModuleApi.h"

namespace zorbo::clips {

// The clips of the heroine's room (level 3): in its level 1 the parcel, the
// cutter, the alien, the shelf and the duck; in its level 2 first aid, the
// window and the high five; and the alien's happy jump, placed in levels 3, 4
// and 5 and on the win screen. Each acts only when the object one or two
// parents up is a Step3_Zorbo; otherwise it only stops.
void registerStep3Clips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
