#pragma once

#include <string>

#include "games/whiskit/screens/Screen_Whiskit.h"

namespace whiskit {

// The instruction screen, laid over the welcome screen.
class Instruction_Whiskit : public Screen_Whiskit {
 public:
  void init();
  void removeListeners();

 protected:
  void onButton(const std::string& name, Whiskit& game) override;
};

}  // namespace whiskit
