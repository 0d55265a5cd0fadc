#pragma once

#include "games/common/frame/LevelStep.h"

namespace posyla {

// The base of every level class of the game.
class Step_Posyla : public common::frame::LevelStep {};

}  // namespace posyla
