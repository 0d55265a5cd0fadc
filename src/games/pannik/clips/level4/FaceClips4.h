#pragma once

#include <vector>

#include "engine/display/MovieClip.h"
#include "games/common/levels/ClipScript.h"

namespace pannik {

// The baby's face in the feeding level: every frame stops; on frame 1 its
// parts take no pointer events, on frame 23 ("puree1Mess") they do, so that
// the wipe reaches the mouth area.
class Mc_Babyfeeding_501 : public engine::MovieClip {
 public:
  Mc_Babyfeeding_501();
};

// The bodies the face shows at its labels. Each calls back into the feeding
// level two parents up, and only into that level.
std::vector<common::levels::ClipScript> faceScripts4();

}  // namespace pannik
