#pragma once

#include "games/common/sound/SoundToggle.h"

namespace haybell {

// Links the effects toggle to the document class's flag and sound controller.
struct EffectsToggleTraits : common::EffectsButtons {
  static constexpr int kOnVolume = 100;
  static constexpr bool kAppliesOnBuild = false;
  static bool& flag();
  static void setVolume(int v);
  static void afterSwitchOn() {}
};

// The effects on/off switch (frame 1 on, frame 2 off); "on" restores effects volume 100.
class SoundSymbol1_Haybell : public common::SoundToggle<EffectsToggleTraits> {};

}  // namespace haybell
