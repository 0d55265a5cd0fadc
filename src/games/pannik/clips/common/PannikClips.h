#pragma once

#include "games/common/levels/ClipScript.h"

namespace pannik::clips {

using namespace common::levels::steps;

// A clip that acts only on itself and its holder; the others name their
// level by its number (`levelUp`).
inline constexpr Owner kAlone{};

// Pannik's levels and sounds, as the clips' scripts reach them. Counters by
// name: "waitingTime" of every level's machinery; "lollyCnt" and "teddyCnt"
// of level 3; "teddyCnt" and "rattleCnt" of level 4.
const common::levels::ClipGame& clipGame();

}  // namespace pannik::clips
