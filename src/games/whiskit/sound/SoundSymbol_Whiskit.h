#pragma once

#include "games/common/sound/SoundToggle.h"

namespace whiskit {

class Whiskit;

// The music on/off switch (frame 1 on, frame 2 off); "on" restores music volume 80.
class SoundSymbol_Whiskit : public common::SoundToggle<common::MusicToggle<Whiskit, 80>> {};

}  // namespace whiskit
