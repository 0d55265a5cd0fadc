#pragma once

#include "games/common/frame/LevelStep.h"

namespace haybell {

// The base of every level class of the game.
class Step_Haybell : public common::frame::LevelStep {};

}  // namespace haybell
