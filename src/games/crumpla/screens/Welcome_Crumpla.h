#pragma once

#include "games/crumpla/screens/ScreenClip.h"

namespace crumpla {

// The title screen. Parts: `BtnPlay`, `BtnInstruction`, `BtnCredit`, the
// more-games clip `BtnMoreGame`, `btnClose` (placed, not handled), the
// effects toggle `soundBnEffects` and the baby `animbaby`, which the document
// class plays from frame 2 whenever it shows the screen. Frame 1 stops;
// frame 2 stops and stops every effect (the document class sends a screen
// that it clears while shown there). Taps act on pointer-down.
class Welcome_Crumpla : public ScreenClip {
 public:
  Welcome_Crumpla();
  void init();
  void remove();

 protected:
  void onButton(const std::string& name) override;
};

}  // namespace crumpla
