/*
 * Instantiates the shared welcome screen and shuts down taps, baby animation and laugh when the
 * screen is left.
 */
#include "games/posyla/screens/Welcome_Posyla.h"

#include "games/posyla/Posyla.h"

template class common::screens::WelcomeScreen<posyla::Posyla>;

namespace posyla {

void Welcome_Posyla::remove() {
  disarmListeners();
  if (auto baby = child<engine::MovieClip>("animBaby")) baby->gotoAndStop(1);
  // Parking the baby on frame 1 skips its frame 81 script, so a laugh begun at frame 53 would
  // otherwise keep looping.
  if (Posyla::soundController)
    Posyla::soundController->stopSound(SoundController_Posyla::SOUND_LAUGH);
}

}  // namespace posyla
