#pragma once

#include "engine/code/ModuleApi.h"

namespace zorbo::clips {

// The clips of the family living room (level 1). Each acts only when the
// object one or two parents up is a Step1_Zorbo; otherwise it only stops.
void registerStep1Clips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
