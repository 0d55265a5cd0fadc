#pragma once

#include <string>

#include "games/pannik/screens/ScreenBase.h"

namespace pannik {

// How to play: back to the welcome screen, more games and the portal's Facebook page.
class Instruction_Pannik : public ScreenBase {
 public:
  void init() { armListeners(); }
  void removeListeners() { disarmListeners(); }

 protected:
  void onButton(const std::string& name, Pannik& game) override;
};

}  // namespace pannik
