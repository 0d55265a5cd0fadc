#pragma once

#include "games/crumpla/screens/ScreenClip.h"

namespace crumpla {

// The intro before each level: one frame per level, each stopping, a start
// button `btnStart` and the effects toggle `soundBnEffects`. Taps act on
// pointer-down.
class Tutorial_Crumpla : public ScreenClip {
 public:
  Tutorial_Crumpla();
  // Shows the system pointer and stops on the frame of the current level.
  void init();
  void remove();

 protected:
  void onButton(const std::string& name) override;
};

}  // namespace crumpla
