#pragma once

#include "games/whiskit/Whiskit.h"

namespace whiskit::effects {

// The game's effects played and stopped straight through its sound
// controller; nothing happens while there is none.
inline void play(int id) {
  if (auto& sounds = Whiskit::soundController) sounds->playSound(id);
}
inline void stop(int id) {
  if (auto& sounds = Whiskit::soundController) sounds->stopSound(id);
}
inline void stopAll() {
  if (auto& sounds = Whiskit::soundController) sounds->stopAllSoundEffects();
}

}  // namespace whiskit::effects
