// The toggles' side of the document class: its switch flags and its
// sound controller, which it creates before it builds any screen.
#include "games/posyla/Posyla.h"
#include "games/posyla/sound/SoundController_Posyla.h"
#include "games/posyla/sound/SoundSymbol1_Posyla.h"
#include "games/posyla/sound/SoundSymbol_Posyla.h"

namespace posyla {

bool& MusicToggleTraits::flag() {
  return Posyla::musicOff;
}

void MusicToggleTraits::setVolume(int v) {
  if (auto& controller = Posyla::soundController) controller->setMusicVolume(v);
}

bool& EffectsToggleTraits::flag() {
  return Posyla::soundOff;
}

void EffectsToggleTraits::setVolume(int v) {
  if (auto& controller = Posyla::soundController) controller->setSoundVolume(v);
}

}  // namespace posyla
