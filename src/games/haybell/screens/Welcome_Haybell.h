#pragma once

#include <string>

#include "engine/events/Event.h"
#include "games/haybell/screens/ScreenBase.h"

namespace haybell {

// The welcome screen: play, instructions, credits, more games, the portal's
// Facebook page and close. A while after it shows, the child laughs once.
class Welcome_Haybell : public ScreenBase {
 public:
  static constexpr int kLaughStart = 20, kLaughEnd = 55, kLeft = 101;
  // Ticks since init(); kLeft once the screen has been left.
  int cnt = 0;

  // Arms the tap handler and the laugh counter.
  void init();
  // Takes both off; a screen that was left never laughs again.
  void remove();

 protected:
  void onButton(const std::string& name, Haybell& game) override;

 private:
  void onEnter(engine::Event& e);
};

}  // namespace haybell
