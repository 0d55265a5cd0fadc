#pragma once

#include <string>

#include "games/whiskit/screens/Screen_Whiskit.h"

namespace whiskit {

// The settings screen, laid over the welcome screen.
class SettingScreen_Whiskit : public Screen_Whiskit {
 public:
  void init();
  void removeListeners();

 protected:
  void onButton(const std::string& name, Whiskit& game) override;
};

}  // namespace whiskit
