// The toggles' side of the document class: its switch flags and its
// sound controller, which it creates before it builds any screen.
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/sound/SoundController_Whiskit.h"
#include "games/whiskit/sound/SoundSymbol1_Whiskit.h"
#include "games/whiskit/sound/SoundSymbol_Whiskit.h"

namespace whiskit {

bool& MusicToggleTraits::flag() {
  return Whiskit::musicOff;
}

void MusicToggleTraits::setVolume(int v) {
  if (auto& controller = Whiskit::soundController) controller->setMusicVolume(v);
}

bool& EffectsToggleTraits::flag() {
  return Whiskit::soundOff;
}

void EffectsToggleTraits::setVolume(int v) {
  if (auto& controller = Whiskit::soundController) controller->setSoundVolume(v);
}

}  // namespace whiskit
