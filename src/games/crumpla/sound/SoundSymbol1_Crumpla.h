#pragma once

#include "games/common/sound/SoundToggle.h"

namespace crumpla {

// Links the effects toggle to the document class's flag and sound controller.
struct EffectsToggleTraits : common::EffectsButtons {
  static constexpr int kOnVolume = 70;
  static constexpr bool kAppliesOnBuild = true;
  static bool& flag();
  static void setVolume(int v);
  static void afterSwitchOn() {}
};

// The effects on/off switch (frame 1 on, frame 2 off); "on" restores effects volume 70.
// Building one also applies the volume of the state it shows.
class SoundSymbol1_Crumpla : public common::SoundToggle<EffectsToggleTraits> {};

}  // namespace crumpla
