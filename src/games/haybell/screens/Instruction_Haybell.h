#pragma once

#include <string>

#include "games/haybell/screens/ScreenBase.h"

namespace haybell {

// How to play: back to the welcome screen.
class Instruction_Haybell : public ScreenBase {
 public:
  void init() { armListeners(); }
  void removeListeners() { disarmListeners(); }

 protected:
  void onButton(const std::string& name, Haybell& game) override;
};

}  // namespace haybell
