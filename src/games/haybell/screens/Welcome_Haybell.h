#pragma once

#include <string>

#include "engine/events/Event.h"
#include "games/common/screens/WelcomeScreen.h"
#include "games/haybell/screens/ScreenBase.h"

namespace haybell {

class Haybell;

// The welcome screen: play, instructions, credits, more games, the portal's
// Facebook page and close. A while after it shows, the child laughs once.
class Welcome_Haybell : public common::screens::WelcomeScreen<Haybell> {
 public:
  static constexpr int kLaughStart = 20, kLaughEnd = 55, kLeft = 101;
  // Ticks since init(); kLeft once the screen has been left.
  int cnt = 0;

  // Arms the tap handler and the laugh counter.
  void init();
  // Takes both off; a screen that was left never laughs again.
  void remove() override;

 protected:
  // "BtnMoreGame" also opens the more-games page; "button_FB" the portal's page.
  bool onOwnButton(const std::string& name, Haybell& game) override;

 private:
  void onEnter(engine::Event& e);
};

}  // namespace haybell

extern template class common::screens::WelcomeScreen<haybell::Haybell>;
