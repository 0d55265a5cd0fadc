#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace zorbo::clips {

// The door of the parcel (level 2): closed on frame 1; on frame 2 the
// heroine's own opening starts with it, whoever holds them.
class Mc_Open_Door_1031 : public engine::MovieClip {
 public:
  Mc_Open_Door_1031();
};

// The clips of the parcel at the door. Each acts only when the activity it
// names holds it; otherwise it only stops. The heroine's line also serves the
// bedroom, which hears afterToviWakeUp.
void registerStep2Clips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
