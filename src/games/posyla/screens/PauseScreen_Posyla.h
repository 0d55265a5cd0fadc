#pragma once

#include "games/common/screens/PauseScreen.h"
#include "games/posyla/screens/ScreenBase.h"

namespace posyla {

class Posyla;

// The pause screen over the still level: play resumes it, close ends the
// application; the pointer hides while the hand cursor `bighand` follows it.
class PauseScreen_Posyla : public common::screens::PauseScreen<Posyla> {
 public:
  PauseScreen_Posyla()
      : PauseScreen({"bighand", common::screens::PauseLook::Pointer::kHiddenOnInit}) {}
};

}  // namespace posyla

extern template class common::screens::PauseScreen<posyla::Posyla>;
