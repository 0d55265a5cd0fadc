#pragma once

#include "games/common/screens/ScreenBase.h"

namespace posyla {

class Posyla;

// The base of the game's screens: buttons told apart by instance name.
using ScreenBase = common::screens::ScreenBase<Posyla>;

}  // namespace posyla
