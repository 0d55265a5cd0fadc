#pragma once

#include "games/common/sound/SoundToggle.h"

namespace whiskit {

class Whiskit;

// The effects on/off switch (frame 1 on, frame 2 off); "on" restores effects volume 80.
class SoundSymbol1_Whiskit : public common::SoundToggle<common::EffectsToggle<Whiskit, 80>> {};

}  // namespace whiskit
