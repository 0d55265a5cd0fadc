#pragma once

#include "games/common/screens/TapScreen.h"

namespace zorbo {

class Zorbo;

// What the game's screens share: one tap listener that calls the document class.
using Screen_Zorbo = common::screens::TapScreen<Zorbo>;

}  // namespace zorbo
