// Pause and resume over a still picture of the level, and the application's
// activation.

#include "engine/display/BitmapData.h"
#include "engine/system/SystemControl.h"
#include "games/whiskit/Container_Whiskit.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/screens/PauseScreen_Whiskit.h"
#include "games/whiskit/sound/SoundController_Whiskit.h"

namespace whiskit {

namespace {
using SC = SoundController_Whiskit;
}  // namespace

// Back in front: the screen stays awake; the sound comes back unless the
// pause screen is up, which keeps it as it is.
void Whiskit::handleActive(engine::Event&) {
  engine::setKeepAwake(true);
  if (pauseScreen && isShown(pauseScreen.get())) return;
  silencedWithoutPauseScreen_ = false;
  if (!soundController) return;
  if (!musicOff) soundController->setMusicVolume(80);
  if (!soundOff) soundController->setSoundVolume(80);
}

}  // namespace whiskit
