#pragma once

#include <string>

#include "games/whiskit/screens/Screen_Whiskit.h"

namespace whiskit {

// The credits screen; its back button shows what lies beneath again.
class CreditScreen_Whiskit
    : public common::screens::ButtonScreen<Whiskit, common::screens::TapKind::click> {
 protected:
  void onButton(const std::string& name, Whiskit& game) override;
};

}  // namespace whiskit
