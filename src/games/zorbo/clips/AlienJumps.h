#pragma once

#include <vector>

#include "games/zorbo/clips/common/ZorboClips.h"

namespace zorbo::clips {

// The last frame `last` of the alien's jumping clips: the clip stops; on the
// planet and in the cockpit (two parents up) the jump counts a pass on the
// scene's laughCnt, and after the second the scene goes on
// (afterAlienAction), else it jumps again; on the win screen it jumps again
// for as long as the screen shows.
std::vector<ScriptFrame> alienJumpEnd(int last);

}  // namespace zorbo::clips
