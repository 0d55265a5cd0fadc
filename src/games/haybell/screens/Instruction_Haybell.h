#pragma once

#include <string>

#include "games/common/screens/BackScreen.h"
#include "games/haybell/screens/ScreenBase.h"

namespace haybell {

class Haybell;

// How to play: back to the welcome screen.
class Instruction_Haybell : public common::screens::BackScreen<Haybell> {};

}  // namespace haybell

extern template class common::screens::BackScreen<haybell::Haybell>;
