#pragma once

#include <vector>

#include "engine/display/MovieClip.h"
#include "games/common/levels/ClipScript.h"

namespace crumpla::clips {

using namespace common::levels::steps;

// The tea-party level of number `n`, one to three parents above the clip
// (its class is the test of the holder).
constexpr Owner inLevel(int n) {
  return {.level = n, .up = {1, 3}};
}

// Crumpla's levels and sounds as the clips' scripts reach them: each level's
// loop counters by their names, its hint bubble (showHint, moveHint,
// mirrorHint, openHintNow for `think`) and its impatience count.
const common::levels::ClipGame& clipGame();

// Gives `clip` the frame actions of `frames` for the level `owner`.
inline void scriptClip(engine::MovieClip& clip, Owner owner, std::vector<ScriptFrame> frames) {
  common::levels::scriptClip(clip, clipGame(), owner, std::move(frames));
}

}  // namespace crumpla::clips
