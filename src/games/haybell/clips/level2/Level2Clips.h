#pragma once

#include "engine/code/ModuleApi.h"

namespace haybell::clips {

// Registers the clips of the farm visit by their symbol names: each reports to
// the level at the frame where its animation is complete, counts its passes
// in a counter of the level, moves the scene on, or asks for a cue.
void registerLevel2Clips(engine::ModuleRegistrar& r);

}  // namespace haybell::clips
