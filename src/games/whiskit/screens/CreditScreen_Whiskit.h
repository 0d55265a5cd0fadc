#pragma once

#include <string>

#include "games/whiskit/screens/Screen_Whiskit.h"

namespace whiskit {

// The credits screen; its back button shows what lies beneath again.
class CreditScreen_Whiskit : public Screen_Whiskit {
 public:
  void init();
  void removeListeners();

 protected:
  void onButton(const std::string& name, Whiskit& game) override;
};

}  // namespace whiskit
