#pragma once

#include "engine/code/ModuleApi.h"

namespace crumpla::clips {

// Registers the timeline clips of level 3, the bedroom, by their symbol
// names. Each plays at one label of a character or prop of the level (the
// bubble is the level's own `hint`) and hands the story on at its last
// scripted frame; last come the cat on the bed, which carries the cat's hit
// area, and the necklace and the pearl, which decide who takes their taps.
void registerLevel3Scripts(engine::ModuleRegistrar& r);

}  // namespace crumpla::clips
