// The toggles' side of the document class: its switch flags and its
// sound controller, which it creates before it builds any screen.
#include "games/crumpla/Crumpla.h"
#include "games/crumpla/sound/SoundController_Crumpla.h"
#include "games/crumpla/sound/SoundSymbol1_Crumpla.h"
#include "games/crumpla/sound/SoundSymbol_Crumpla.h"

namespace crumpla {

bool& MusicToggleTraits::flag() {
  return Crumpla::musicOff;
}

void MusicToggleTraits::setVolume(int v) {
  if (auto& controller = Crumpla::soundController) controller->setMusicVolume(v);
}

bool& EffectsToggleTraits::flag() {
  return Crumpla::soundOff;
}

void EffectsToggleTraits::setVolume(int v) {
  if (auto& controller = Crumpla::soundController) controller->setSoundVolume(v);
}

}  // namespace crumpla
