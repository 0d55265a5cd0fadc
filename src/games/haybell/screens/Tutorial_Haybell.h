#pragma once

#include <string>

#include "games/haybell/screens/ScreenBase.h"

namespace haybell {

// The tutorial before each level: one frame per level; start begins it.
class Tutorial_Haybell : public ScreenBase {
 public:
  // Shows the pointer, arms the tap handler and shows the frame of the level to play.
  void init();
  void remove() { disarmListeners(); }

 protected:
  void onButton(const std::string& name, Haybell& game) override;
};

}  // namespace haybell
