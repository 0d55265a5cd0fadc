// Pause and resume: the pause screen over a still picture of the level, the
// volumes each way, and the application losing and regaining focus.

#include "games/common/frame/PauseOverSnapshot.h"
#include "games/haybell/Container_Haybell.h"
#include "games/haybell/Haybell.h"
#include "games/haybell/screens/PauseScreen_Haybell.h"

namespace haybell {

namespace {
constexpr common::frame::PauseVolumes kVolumes{40, 100, 40, 100,
                                               SoundController_Haybell::SOUND_CLICK};
}  // namespace

common::frame::PauseOverSnapshot<Haybell> Haybell::pausing() {
  return {*this, silencedWithoutPause_, kVolumes};
}

bool Haybell::pauseScreenShown() const {
  return pauseScreen && pauseScreen->parent() == this;
}
void Haybell::pauseGame() {
  pausing().pauseGame();
}
void Haybell::unpauseGame() {
  pausing().unpauseGame();
}
void Haybell::handleActive(engine::Event&) {
  pausing().handleActive();
}
void Haybell::handleDeactive(engine::Event&) {
  pauseGame();
}
void Haybell::dropSnapshot() {
  pausing().dropSnapshot();
}
void Haybell::restoreSilencedSound() {
  pausing().restoreSilencedSound();
}

}  // namespace haybell
