#pragma once

#include <vector>

#include "engine/display/MovieClip.h"
#include "games/common/levels/ClipScript.h"

// The small clips of the cooking level. Each calls the level only when its
// holder is the level; in any other holder it only stops.
namespace pannik::clips {

// The hint bubble, the head-shake body inside the face clip and a second
// bubble clip.
std::vector<common::levels::ClipScript> level2Scripts();

// A serving bowl: frame 1 empty, frame 2 with puree; it takes taps as one
// object, so that the tapped name is the bowl's own.
class Mc_emptybowl3copy6_302 : public engine::MovieClip {
 public:
  Mc_emptybowl3copy6_302();
};

}  // namespace pannik::clips
