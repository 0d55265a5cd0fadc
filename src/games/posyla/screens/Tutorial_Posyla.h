#pragma once

#include <string>

#include "games/posyla/screens/ScreenBase.h"

namespace posyla {

// The tutorial before each level: one frame per level; start begins it.
class Tutorial_Posyla : public ScreenBase {
 public:
  // Shows the pointer, arms the tap handler and shows the frame of the level to play.
  void init();
  void remove() { disarmListeners(); }

 protected:
  void onButton(const std::string& name, Posyla& game) override;
};

}  // namespace posyla
