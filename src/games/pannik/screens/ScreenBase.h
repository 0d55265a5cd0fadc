#pragma once

#include "games/common/screens/ScreenBase.h"

namespace pannik {

class Pannik;

// The base of the game's screens: buttons told apart by instance name.
using ScreenBase = common::screens::ScreenBase<Pannik>;

}  // namespace pannik
