#pragma once

#include <string>

#include "games/common/screens/ResultScreen.h"
#include "games/posyla/screens/ScreenBase.h"

namespace posyla {

class Posyla;

// The design the win and lose screens share: the run's final score in the
// text field `finalScore`, the face `mySmiley` and the same buttons.
class ResultScreen_Posyla : public common::screens::ResultScreen<Posyla> {
 protected:
  ResultScreen_Posyla() = default;
};

}  // namespace posyla

extern template class common::screens::ResultScreen<posyla::Posyla>;
