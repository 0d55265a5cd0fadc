#pragma once

#include "games/common/sound/SoundToggle.h"

namespace whiskit {

// Links the music toggle to the document class's flag and sound controller.
struct MusicToggleTraits : common::MusicButtons {
  static constexpr int kOnVolume = 80;
  static constexpr bool kAppliesOnBuild = false;
  static bool& flag();
  static void setVolume(int v);
  static void afterSwitchOn() {}
};

// The music on/off switch (frame 1 on, frame 2 off); "on" restores music volume 80.
class SoundSymbol_Whiskit : public common::SoundToggle<MusicToggleTraits> {};

}  // namespace whiskit
