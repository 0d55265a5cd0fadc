#pragma once

#include "games/common/screens/TapScreen.h"

namespace whiskit {

class Whiskit;

// What the game's screens share: one tap listener that calls the document class.
using Screen_Whiskit = common::screens::TapScreen<Whiskit>;

}  // namespace whiskit
