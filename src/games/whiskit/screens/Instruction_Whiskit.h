#pragma once

#include <string>

#include "games/whiskit/screens/Screen_Whiskit.h"

namespace whiskit {

// The instruction screen, laid over the welcome screen.
class Instruction_Whiskit
    : public common::screens::ButtonScreen<Whiskit, common::screens::TapKind::click> {
 protected:
  void onButton(const std::string& name, Whiskit& game) override;
};

}  // namespace whiskit
