#pragma once

#include <string>

#include "games/common/screens/BackScreen.h"
#include "games/posyla/screens/ScreenBase.h"

namespace posyla {

class Posyla;

// How to play: back to the welcome screen.
class Instruction_Posyla : public common::screens::BackScreen<Posyla> {};

}  // namespace posyla

extern template class common::screens::BackScreen<posyla::Posyla>;
