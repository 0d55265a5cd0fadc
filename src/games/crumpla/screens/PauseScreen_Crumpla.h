#pragma once

#include "games/crumpla/screens/ScreenClip.h"

namespace crumpla {

// The pause screen, one object for the whole run: a play button `btnPlay`
// and a hand cursor `bighand` that follows the pointer above everything on
// the screen and lets taps through to what lies beneath it. Taps act on
// pointer-down.
class PauseScreen_Crumpla : public ScreenClip {
 public:
  PauseScreen_Crumpla();
  // Adds the tap and per-tick handlers unless they are there.
  void init();
  void remove();

 protected:
  void onButton(const std::string& name) override;

 private:
  void onEnter(engine::Event& e);
};

}  // namespace crumpla
