#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace whiskit::clips {

// Level 1's hint bubble: closed on frame 1; at "end" (frame 3) it stops and
// tells its level that the demand shows.
class hintbubbletvk1step5_461 : public engine::MovieClip {
 public:
  hintbubbletvk1step5_461();
};

// The toy box: on frame 1 it takes taps as a whole; on frame 2 (taken) only
// its parts do.
class toys_338 : public engine::MovieClip {
 public:
  toys_338();
};

// Level 1's classes: the level, its bubble, its toy box and its story clips.
void registerLevel1(engine::ModuleRegistrar& r);

}  // namespace whiskit::clips
