// The toggles' side of the document class: its switch flags and its
// sound controller, which it creates before it builds any screen.
#include "games/haybell/Haybell.h"
#include "games/haybell/sound/SoundController_Haybell.h"
#include "games/haybell/sound/SoundSymbol1_Haybell.h"
#include "games/haybell/sound/SoundSymbol_Haybell.h"

namespace haybell {

bool& MusicToggleTraits::flag() {
  return Haybell::musicOff;
}

void MusicToggleTraits::setVolume(int v) {
  if (auto& controller = Haybell::soundController) controller->setMusicVolume(v);
}

bool& EffectsToggleTraits::flag() {
  return Haybell::soundOff;
}

void EffectsToggleTraits::setVolume(int v) {
  if (auto& controller = Haybell::soundController) controller->setSoundVolume(v);
}

}  // namespace haybell
