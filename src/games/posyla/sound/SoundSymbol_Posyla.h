#pragma once

#include "games/common/sound/SoundToggle.h"

namespace posyla {

class Posyla;

// The music on/off switch (frame 1 on, frame 2 off); "on" restores music volume 60.
class SoundSymbol_Posyla : public common::SoundToggle<common::MusicToggle<Posyla, 60>> {};

}  // namespace posyla
