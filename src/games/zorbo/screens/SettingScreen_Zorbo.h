#pragma once

#include <string>

#include "games/zorbo/screens/Screen_Zorbo.h"

namespace zorbo {

// The settings screen, laid over the welcome screen.
class SettingScreen_Zorbo : public Screen_Zorbo {
 public:
  void init();
  void removeListeners();

 protected:
  void onButton(const std::string& name, Zorbo& game) override;
};

}  // namespace zorbo
