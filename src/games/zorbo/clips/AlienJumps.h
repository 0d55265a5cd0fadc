#pragma once

#include "engine/display/MovieClip.h"

namespace zorbo::clips {

// What the alien's jumping clips do at their last frame, by their owner two
// parents up. Each returns false when the clip has no such owner.

// The planet or the cockpit: the jump counts a pass on the owner's laughCnt;
// after the second the owner goes on (afterAlienAction), else it jumps again.
bool countJumpPass(engine::MovieClip& jump);

// The win screen: the jump plays again from frame 2, for as long as the
// screen shows; nothing of the screen is called.
bool jumpAgainOnTheWinScreen(engine::MovieClip& jump);

}  // namespace zorbo::clips
