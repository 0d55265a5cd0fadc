#pragma once

#include <string>

#include "games/whiskit/screens/Screen_Whiskit.h"

namespace whiskit {

// The welcome screen: play, instructions, credits, settings and close.
class Welcome_Whiskit
    : public common::screens::ButtonScreen<Whiskit, common::screens::TapKind::click> {
 public:
  void remove() { removeListeners(); }

 protected:
  void onButton(const std::string& name, Whiskit& game) override;
};

}  // namespace whiskit
