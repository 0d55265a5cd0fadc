#pragma once

#include <string>

#include "games/common/screens/BackScreen.h"
#include "games/pannik/screens/ScreenBase.h"

namespace pannik {

class Pannik;

// How to play: back to the welcome screen, more games and the portal's Facebook page.
class Instruction_Pannik : public common::screens::BackScreen<Pannik> {
 public:
  Instruction_Pannik();

 protected:
  void onOtherButton(const std::string& name, Pannik& game) override;
};

}  // namespace pannik

extern template class common::screens::BackScreen<pannik::Pannik>;
