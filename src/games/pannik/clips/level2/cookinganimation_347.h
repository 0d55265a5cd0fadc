#pragma once

#include "games/common/levels/ClipScript.h"

namespace pannik::clips {

// The recipe of the cooking level as a timeline: it rests on one frame per
// step, and the label current there is the request or state the level reads
// (some steps come twice, so some labels name two frames).
// Its frame actions call back into the level that holds it; in any other
// holder it only stops on its stop frames.
common::levels::ClipScript cookingScript();

}  // namespace pannik::clips
