#pragma once

#include <string>

#include "games/common/screens/WelcomeScreen.h"
#include "games/pannik/screens/ScreenBase.h"

namespace pannik {

class Pannik;

// The welcome screen: play, instructions, credits, close and more games.
class Welcome_Pannik : public common::screens::WelcomeScreen<Pannik> {
 public:
  // Arms the tap handler and silences the effects left from before.
  void init();

 protected:
  // "funNestPlays" opens the portal's more-plays page.
  bool onOwnButton(const std::string& name, Pannik& game) override;
};

}  // namespace pannik

extern template class common::screens::WelcomeScreen<pannik::Pannik>;
