/*
 * Frame scripts drive the looping baby animation and switch the laugh on and off through the
 * game's shared sound controller as the playhead passes.
 */
#include "games/posyla/Posyla.h"
#include "games/posyla/screens/LinkClips_Posyla.h"

namespace posyla {

Babynormaldropcoincopy_1182::Babynormaldropcoincopy_1182() {
  using SC = SoundController_Posyla;
  addFrameScript(1, [this] { stop(); });
  addFrameScript(kLaughOn, [] {
    if (Posyla::soundController) Posyla::soundController->playSound(SC::SOUND_LAUGH);
  });
  // The laugh is a looping sound in the sound table, so it needs this explicit stop.
  addFrameScript(kLaughOff, [] {
    if (Posyla::soundController) Posyla::soundController->stopSound(SC::SOUND_LAUGH);
  });
  // Jumping back to frame 1 instead would run its stop script and freeze the clip.
  addFrameScript(kLoopEnd, [this] { gotoAndPlay(kLoopStart); });
}

}  // namespace posyla
