#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace whiskit::clips {

// A level's hint bubble: closed on frame 1; at "end" (frame 3) it stops and,
// when its parent is the level of its number, tells the level that the
// demand shows. Level 1's is `hintbubbletvk1step5_461`, level 2's
// `hintbubbletvk1_563`.
class HintBubble : public engine::MovieClip {
 public:
  explicit HintBubble(int level);
};

// The toy box: on frame 1 it takes taps as a whole; on frame 2 (taken) only
// its parts do.
class toys_338 : public engine::MovieClip {
 public:
  toys_338();
};

// Level 1's classes: the level, its toy box and its story clips; the two
// levels' bubbles.
void registerLevel1(engine::ModuleRegistrar& r);

}  // namespace whiskit::clips
