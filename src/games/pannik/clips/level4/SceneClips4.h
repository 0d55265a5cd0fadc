#pragma once

#include <vector>

#include "games/common/levels/ClipScript.h"

namespace pannik {

// The feeding level's props: the hint bubble, the puree bowls, the rabbit,
// the carrot bunch, the guava bowl and the table.
std::vector<common::levels::ClipScript> sceneScripts4();

}  // namespace pannik
