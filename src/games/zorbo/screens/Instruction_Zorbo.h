#pragma once

#include <string>

#include "games/zorbo/screens/Screen_Zorbo.h"

namespace zorbo {

// The instruction screen; its back button returns to the welcome screen.
class Instruction_Zorbo
    : public common::screens::ButtonScreen<Zorbo, common::screens::TapKind::down> {
 protected:
  void onButton(const std::string& name, Zorbo& game) override;
};

}  // namespace zorbo
