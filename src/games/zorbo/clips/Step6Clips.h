#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace zorbo::clips {

// The rocket landing: on frame 35 the heroine inside it is gone.
class MC_Rocket_818 : public engine::MovieClip {
 public:
  MC_Rocket_818();
};

// The clips of the scenes away from the rooms (level 6): the news, the
// surprise rocket, the launch and the landing. Each finds its owner two
// parents up and acts only for an owner of its class; otherwise it only stops.
void registerStep6Clips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
