#pragma once

#include "games/common/sound/SoundToggle.h"

namespace zorbo {

// Links the music toggle to the document class's flag and sound controller.
struct MusicToggleTraits : common::MusicButtons {
  static constexpr int kOnVolume = 80;
  static constexpr bool kAppliesOnBuild = false;
  static bool& flag();
  static void setVolume(int v);
  // Re-levels the two tracks that follow the TV in the scene.
  static void afterSwitchOn();
};

// The music on/off switch (frame 1 on, frame 2 off); "on" restores music volume 80.
class SoundSymbol_Zorbo : public common::SoundToggle<MusicToggleTraits> {};

}  // namespace zorbo
