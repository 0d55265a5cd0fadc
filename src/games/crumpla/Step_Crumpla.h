#pragma once

#include "games/common/frame/LevelStep.h"

namespace crumpla {

// The base of every level class of the game.
class Step_Crumpla : public common::frame::LevelStep {};

}  // namespace crumpla
