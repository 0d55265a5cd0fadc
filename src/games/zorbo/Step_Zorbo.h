#pragma once

#include "games/common/frame/LevelStep.h"

namespace zorbo {

// The base of every level class of the game.
class Step_Zorbo : public common::frame::LevelStep {};

}  // namespace zorbo
