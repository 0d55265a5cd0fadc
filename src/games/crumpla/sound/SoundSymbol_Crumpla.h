#pragma once

#include "games/common/sound/SoundToggle.h"

namespace crumpla {

class Crumpla;

// The music on/off switch (frame 1 on, frame 2 off); "on" restores music volume 80.
// Building one also applies the volume of the state it shows.
class SoundSymbol_Crumpla : public common::SoundToggle<common::MusicToggle<Crumpla, 80, true>> {};

}  // namespace crumpla
