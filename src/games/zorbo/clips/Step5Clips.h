#pragma once

#include "engine/code/ModuleApi.h"

namespace zorbo::clips {

// The clips of the ship's cockpit (level 5). The heroine's and the alien's
// clips sit on their seat clips and find the cockpit two parents up; the sun
// and the moon act on their own holder, the view.
void registerStep5Clips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
