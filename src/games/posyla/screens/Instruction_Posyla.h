#pragma once

#include <string>

#include "games/posyla/screens/ScreenBase.h"

namespace posyla {

// How to play: back to the welcome screen.
class Instruction_Posyla : public ScreenBase {
 public:
  void init() { armListeners(); }
  void removeListeners() { disarmListeners(); }

 protected:
  void onButton(const std::string& name, Posyla& game) override;
};

}  // namespace posyla
