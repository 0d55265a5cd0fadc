#pragma once

#include "engine/display/DisplayObject.h"

namespace posyla::machinery {

// The level-up panel below `level` opened with the level's score, its bonus
// and its star; the star counted, every effect stopped and the level-up
// flagged for the game.
void openLevelUpPanel(const engine::DisplayObject& level, int score, int bonus, int star);

}  // namespace posyla::machinery
