#pragma once

#include <string>

#include "games/common/screens/PauseScreen.h"
#include "games/haybell/screens/ScreenBase.h"

namespace haybell {

class Haybell;

// The pause screen over the still level: play resumes it. The system pointer
// stays hidden while the hand cursor `bigHand` follows the pointer.
class PauseScreen_Haybell : public common::screens::PauseScreen<Haybell> {
 public:
  PauseScreen_Haybell()
      : PauseScreen({"bigHand", common::screens::PauseLook::Pointer::kHiddenEveryTick}) {}

 protected:
  // btnClose is drawn here but not handled.
  bool onOwnButton(const std::string& name, Haybell&) override { return name == "btnClose"; }
};

}  // namespace haybell

extern template class common::screens::PauseScreen<haybell::Haybell>;
