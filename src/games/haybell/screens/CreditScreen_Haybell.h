#pragma once

#include <string>

#include "games/haybell/screens/ScreenBase.h"

namespace haybell {

// The credits: back, the maker's site and the two portals.
class CreditScreen_Haybell : public ScreenBase {
 public:
  void init() { armListeners(); }
  void removeListeners() { disarmListeners(); }

 protected:
  void onButton(const std::string& name, Haybell& game) override;
};

}  // namespace haybell
