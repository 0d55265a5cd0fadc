#pragma once

#include "games/common/sound/SoundToggle.h"

namespace crumpla {

class Crumpla;

// The effects on/off switch (frame 1 on, frame 2 off); "on" restores effects volume 70.
// Building one also applies the volume of the state it shows.
class SoundSymbol1_Crumpla : public common::SoundToggle<common::EffectsToggle<Crumpla, 70, true>> {
};

}  // namespace crumpla
