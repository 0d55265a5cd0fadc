#pragma once

#include <vector>

#include "games/common/levels/ClipScript.h"

namespace pannik {

// The table level's clips: the bodies the face shows (eating the lolly,
// playing with the teddy) and the wipe box with its drag copy.
std::vector<common::levels::ClipScript> level3Scripts();

}  // namespace pannik
