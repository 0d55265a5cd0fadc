#pragma once

#include "games/common/levels/ClipScript.h"

namespace haybell::clips {

using namespace common::levels::steps;

// Whichever of the farm's levels holds the clip.
inline constexpr int kAnyLevel = -1;

// A clip shown inside a character or prop: the level is two parents up.
inline constexpr Owner kInHolder{.level = kAnyLevel, .up = {2, 2}};
// A clip placed on the level itself.
inline constexpr Owner kOnLevel{.level = kAnyLevel, .up = {1, 1}};
// Level `n`'s class two parents up: the steps that need a level act only
// there.
constexpr Owner inLevel(int n) {
  return {.level = n, .up = {2, 2}};
}

// Haybell's levels and sounds as the clips' scripts reach them; counters by
// their names in the level ("loopCnt1", "drinkCnt", "drinkH", "eatDuck",
// "eatHen", "walkHen").
const common::levels::ClipGame& clipGame();

// Registers one clip class per script.
void registerScripts(engine::ModuleRegistrar& r, std::vector<ClipScript> scripts);

}  // namespace haybell::clips
