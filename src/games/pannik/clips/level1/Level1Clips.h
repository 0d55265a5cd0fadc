#pragma once

#include <vector>

#include "engine/display/MovieClip.h"
#include "games/common/levels/ClipScript.h"

namespace pannik::clips {

// The shopping level's clips: the trolley with the baby, the shelves that
// slide section by section, the hint bubble, the face's bodies, the section
// button holders and the shelf objects that act as one button.
std::vector<common::levels::ClipScript> level1Scripts();

// A shelf object that shows no hand pointer.
class carrot01_127 : public engine::MovieClip {
 public:
  carrot01_127();
};

}  // namespace pannik::clips
