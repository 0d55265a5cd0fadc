#pragma once

#include <string>

#include "games/pannik/screens/ScreenBase.h"

namespace pannik {

// The tutorial before each level: one frame per level; start begins it.
class Tutorial_Pannik : public ScreenBase {
 public:
  // Shows the pointer, arms the tap handler and shows the frame of the level to play.
  void init();
  void remove() { disarmListeners(); }

 protected:
  void onButton(const std::string& name, Pannik& game) override;
};

}  // namespace pannik
