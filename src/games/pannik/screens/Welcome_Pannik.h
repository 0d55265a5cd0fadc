#pragma once

#include <string>

#include "games/pannik/screens/ScreenBase.h"

namespace pannik {

// The welcome screen: play, instructions, credits, close and more games.
class Welcome_Pannik : public ScreenBase {
 public:
  // Arms the tap handler and silences the effects left from before.
  void init();
  void remove() { disarmListeners(); }

 protected:
  void onButton(const std::string& name, Pannik& game) override;
};

}  // namespace pannik
