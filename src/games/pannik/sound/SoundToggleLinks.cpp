// The toggles' side of the document class: its switch flags and its
// sound controller, which it creates before it builds any screen.
#include "games/pannik/Pannik.h"
#include "games/pannik/sound/SoundController_Pannik.h"
#include "games/pannik/sound/SoundSymbol.h"
#include "games/pannik/sound/SoundSymbol1.h"

namespace pannik {

bool& MusicToggleTraits::flag() {
  return Pannik::musicOff;
}

void MusicToggleTraits::setVolume(int v) {
  if (auto& controller = Pannik::soundController) controller->setMusicVolume(v);
}

bool& EffectsToggleTraits::flag() {
  return Pannik::soundOff;
}

void EffectsToggleTraits::setVolume(int v) {
  if (auto& controller = Pannik::soundController) controller->setSoundVolume(v);
}

}  // namespace pannik
