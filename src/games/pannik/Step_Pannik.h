#pragma once

#include "games/common/frame/LevelStep.h"

namespace pannik {

// The base of every level class of the game.
class Step_Pannik : public common::frame::LevelStep {};

}  // namespace pannik
