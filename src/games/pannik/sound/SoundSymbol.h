#pragma once

#include "games/common/sound/SoundToggle.h"

namespace pannik {

class Pannik;

// The music on/off switch (frame 1 on, frame 2 off); "on" restores music volume 100.
class SoundSymbol : public common::SoundToggle<common::MusicToggle<Pannik, 100>> {};

}  // namespace pannik
