#pragma once

#include "games/common/sound/SoundToggle.h"

namespace haybell {

class Haybell;

// The music on/off switch (frame 1 on, frame 2 off); "on" restores music volume 40.
class SoundSymbol_Haybell : public common::SoundToggle<common::MusicToggle<Haybell, 40>> {};

}  // namespace haybell
