#pragma once

#include "games/crumpla/screens/ScreenClip.h"

namespace crumpla {

// The instruction and credits screens: a back button `BtnBack` that returns
// to the welcome screen. Taps act on pointer-down.
class InfoScreen_Crumpla : public ScreenClip {
 public:
  InfoScreen_Crumpla() : ScreenClip(engine::MouseEvent::MOUSE_DOWN) {}
  void init();
  void removeListeners();

 protected:
  void onButton(const std::string& name) override;
};

// Also holds the effects toggle `soundBnEffects`.
class Instruction_Crumpla : public InfoScreen_Crumpla {};

// Also holds `ourURL` (the maker's site, through the link handler) and the
// portal buttons `btnRAZUrl` and `btnFNPUrl`, which open the portals' home
// pages directly in every build.
class CreditScreen_Crumpla : public InfoScreen_Crumpla {
 protected:
  void onButton(const std::string& name) override;
};

}  // namespace crumpla
