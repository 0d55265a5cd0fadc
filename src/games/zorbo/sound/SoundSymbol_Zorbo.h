#pragma once

#include "games/common/sound/SoundToggle.h"

namespace zorbo {

class Zorbo;

// Switching the music on also gives the living room and level 1 their volumes back.
struct MusicToggleTraits : common::MusicToggle<Zorbo, 80> {
  static void afterSwitchOn();
};

// The music on/off switch (frame 1 on, frame 2 off); "on" restores music volume 80.
class SoundSymbol_Zorbo : public common::SoundToggle<MusicToggleTraits> {};

}  // namespace zorbo
