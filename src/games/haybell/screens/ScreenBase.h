#pragma once

#include "games/common/screens/ScreenBase.h"

namespace haybell {

class Haybell;

// The base of the game's screens: buttons told apart by instance name.
using ScreenBase = common::screens::ScreenBase<Haybell>;

}  // namespace haybell
