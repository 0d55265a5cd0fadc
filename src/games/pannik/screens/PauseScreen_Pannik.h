#pragma once

#include <string>

#include "games/common/screens/PauseScreen.h"
#include "games/pannik/screens/ScreenBase.h"

namespace pannik {

class Pannik;

// The pause screen over the still level: play resumes it, close and more
// games; the hand cursor `bighand` follows the pointer.
class PauseScreen_Pannik : public common::screens::PauseScreen<Pannik> {
 public:
  PauseScreen_Pannik();

 protected:
  // "funNestPlays" opens the portal's more-plays page.
  bool onOwnButton(const std::string& name, Pannik& game) override;
};

}  // namespace pannik

extern template class common::screens::PauseScreen<pannik::Pannik>;
