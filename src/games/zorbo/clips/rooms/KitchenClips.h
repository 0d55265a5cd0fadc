#pragma once

#include "engine/code/ModuleApi.h"

namespace zorbo::clips {

// The clips of the kitchen (level 10): the alien eating, drinking, spitting
// out and laughing, the heroine pouring, drinking, laughing and speaking, and
// the props (the oven switch, the food panel, the dustbin, the glasses, the
// bubble). Each acts on the kitchen only when it finds it at its depth;
// otherwise it does only its stops. The two laugh loops also serve the bath
// and the family living room.
void registerKitchenClips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
