#pragma once

#include "engine/code/ModuleApi.h"

namespace haybell::clips {

// Registers the clips every level of the farm shows: the level-up panel
// (resting out of sight on frame 1, played from frame 2 by the level at its
// end, complete and its Next button honoured at its last frame), the pause
// button (frame 2: its look while the game is paused), level 1's bubbles
// (closed on frame 1; played from frame 2, they stop on frame 3, "canAct",
// and call the level's actHint), the happiness bar and the cursor hands,
// which take no taps.
void registerSharedClips(engine::ModuleRegistrar& r);

}  // namespace haybell::clips
