#pragma once

#include <string>

#include "games/zorbo/screens/Screen_Zorbo.h"

namespace zorbo {

// The title screen: play, instructions, credits, settings, close and the
// link buttons. The heroine's calling clip placed on it asks it for her voice
// (`playEffects`) and reports the end of her animation (`callNextActivity`).
class Welcome_Zorbo : public Screen_Zorbo {
 public:
  void init();
  void remove();
  void playEffects(const std::string& cue);
  void callNextActivity();

  bool wait = true;
  int cnt = 0;

 protected:
  void onButton(const std::string& name, Zorbo& game) override;
};

}  // namespace zorbo
