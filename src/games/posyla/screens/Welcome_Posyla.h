#pragma once

#include <string>

#include "games/posyla/screens/ScreenBase.h"

namespace posyla {

// The welcome screen: play, instructions, credits, more games and close,
// with the laughing baby `animBaby` that the document class starts.
class Welcome_Posyla : public ScreenBase {
 public:
  void init() { armListeners(); }
  // Takes the tap handler off and quiets the baby.
  void remove();

 protected:
  void onButton(const std::string& name, Posyla& game) override;
};

}  // namespace posyla
