#pragma once

#include <string>

#include "games/posyla/screens/ScreenBase.h"

namespace posyla {

// The credits: back, the maker's site and the two portals.
class CreditScreen_Posyla : public ScreenBase {
 public:
  void init() { armListeners(); }
  void removeListeners() { disarmListeners(); }

 protected:
  void onButton(const std::string& name, Posyla& game) override;
};

}  // namespace posyla
