#pragma once

#include <string>

#include "games/pannik/screens/ScreenBase.h"

namespace pannik {

// The credits: back, the maker's site, the two portals and more games.
class CreditScreen_Pannik : public ScreenBase {
 public:
  void init() { armListeners(); }
  void removeListeners() { disarmListeners(); }

 protected:
  void onButton(const std::string& name, Pannik& game) override;
};

}  // namespace pannik
