#pragma once

#include "games/common/frame/LevelStep.h"

namespace whiskit {

// The base of every level class of the game.
class Step_Whiskit : public common::frame::LevelStep {};

}  // namespace whiskit
