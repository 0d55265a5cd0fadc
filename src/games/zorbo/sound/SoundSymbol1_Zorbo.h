#pragma once

#include "games/common/sound/SoundToggle.h"

namespace zorbo {

class Zorbo;

// The effects on/off switch (frame 1 on, frame 2 off); "on" restores effects volume 80.
class SoundSymbol1_Zorbo : public common::SoundToggle<common::EffectsToggle<Zorbo, 80>> {};

}  // namespace zorbo
