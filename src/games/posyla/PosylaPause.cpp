// Pause and resume: the pause screen over a still picture of the level, the
// volumes each way, and the application losing and regaining focus.

#include "games/common/frame/PauseOverSnapshot.h"
#include "games/posyla/Container_Posyla.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/screens/PauseScreen_Posyla.h"

namespace posyla {

namespace {
constexpr common::frame::PauseVolumes kVolumes{60, 100, 40, 100,
                                               SoundController_Posyla::SOUND_CLICK};
}  // namespace

common::frame::PauseOverSnapshot<Posyla> Posyla::pausing() {
  return {*this, silencedWithoutPause_, kVolumes};
}

bool Posyla::pauseScreenShown() const {
  return pauseScreen && pauseScreen->parent() == this;
}
void Posyla::pauseGame() {
  pausing().pauseGame();
}
void Posyla::unpauseGame() {
  pausing().unpauseGame();
}
void Posyla::handleActive(engine::Event&) {
  pausing().handleActive();
}
void Posyla::handleDeactive(engine::Event&) {
  pauseGame();
}
void Posyla::dropSnapshot() {
  pausing().dropSnapshot();
}
void Posyla::restoreSilencedSound() {
  pausing().restoreSilencedSound();
}

}  // namespace posyla
