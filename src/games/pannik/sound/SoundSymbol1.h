#pragma once

#include "games/common/sound/SoundToggle.h"

namespace pannik {

class Pannik;

// The effects on/off switch (frame 1 on, frame 2 off); "on" restores effects volume 100.
class SoundSymbol1 : public common::SoundToggle<common::EffectsToggle<Pannik, 100>> {};

}  // namespace pannik
