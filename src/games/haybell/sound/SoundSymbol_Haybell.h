#pragma once

#include "games/common/sound/SoundToggle.h"

namespace haybell {

// Links the music toggle to the document class's flag and sound controller.
struct MusicToggleTraits : common::MusicButtons {
  static constexpr int kOnVolume = 40;
  static constexpr bool kAppliesOnBuild = false;
  static bool& flag();
  static void setVolume(int v);
  static void afterSwitchOn() {}
};

// The music on/off switch (frame 1 on, frame 2 off); "on" restores music volume 40.
class SoundSymbol_Haybell : public common::SoundToggle<MusicToggleTraits> {};

}  // namespace haybell
