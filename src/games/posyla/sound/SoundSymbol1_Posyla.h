#pragma once

#include "games/common/sound/SoundToggle.h"

namespace posyla {

class Posyla;

// The effects on/off switch (frame 1 on, frame 2 off); "on" restores effects volume 100.
class SoundSymbol1_Posyla : public common::SoundToggle<common::EffectsToggle<Posyla, 100>> {};

}  // namespace posyla
