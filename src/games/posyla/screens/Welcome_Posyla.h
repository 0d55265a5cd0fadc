#pragma once

#include <string>

#include "games/common/screens/WelcomeScreen.h"
#include "games/posyla/screens/ScreenBase.h"

namespace posyla {

class Posyla;

// The welcome screen: play, instructions, credits, more games and close,
// with the laughing baby `animBaby` that the document class starts.
class Welcome_Posyla : public common::screens::WelcomeScreen<Posyla> {
 public:
  void init() { armListeners(); }
  // Takes the tap handler off and quiets the baby.
  void remove() override;
};

}  // namespace posyla

extern template class common::screens::WelcomeScreen<posyla::Posyla>;
