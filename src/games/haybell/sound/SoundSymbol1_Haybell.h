#pragma once

#include "games/common/sound/SoundToggle.h"

namespace haybell {

class Haybell;

// The effects on/off switch (frame 1 on, frame 2 off); "on" restores effects volume 100.
class SoundSymbol1_Haybell : public common::SoundToggle<common::EffectsToggle<Haybell, 100>> {};

}  // namespace haybell
