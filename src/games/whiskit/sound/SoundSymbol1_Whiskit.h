#pragma once

#include "games/common/sound/SoundToggle.h"

namespace whiskit {

// Links the effects toggle to the document class's flag and sound controller.
struct EffectsToggleTraits : common::EffectsButtons {
  static constexpr int kOnVolume = 80;
  static constexpr bool kAppliesOnBuild = false;
  static bool& flag();
  static void setVolume(int v);
  static void afterSwitchOn() {}
};

// The effects on/off switch (frame 1 on, frame 2 off); "on" restores effects volume 80.
class SoundSymbol1_Whiskit : public common::SoundToggle<EffectsToggleTraits> {};

}  // namespace whiskit
