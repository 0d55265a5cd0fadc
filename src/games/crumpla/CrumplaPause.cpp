// Pause, resume and the application's activation.
#include "engine/display/BitmapData.h"
#include "engine/system/SystemControl.h"
#include "games/crumpla/Container_Crumpla.h"
#include "games/crumpla/Crumpla.h"
#include "games/crumpla/screens/PauseScreen_Crumpla.h"

namespace crumpla {

namespace {

constexpr int kResumeVolume = 80;
constexpr int kSnapshotWidth = 800;
constexpr int kSnapshotHeight = 480;
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

}  // namespace

// Main() creates the pause screen long before it is shown, so its parent, not the pointer alone,
// tells whether it is up.
bool Crumpla::pauseScreenShown() const {
  return pauseScreen && pauseScreen->parent() == this;
}

// Both branches end in silence. They differ in what brings the sound back: unpauseGame() after a
// pause screen, or the silencedWithoutPause_ flag otherwise.
void Crumpla::pauseGame() {
  if (goingToClose) return;
  if (container && !isLevelUp && pauseScreen) {
    addChild(pauseScreen);  // on top, also when already shown
    pauseScreen->init();
    // A second pause while the screen is up draws into the same bitmap; dropSnapshot() releases it
    // on resume.
    if (!pausedBmp)
      pausedBmp = std::make_shared<engine::Bitmap>(std::make_shared<engine::BitmapData>(
          kSnapshotWidth, kSnapshotHeight, true, kOpaqueWhite));
    // A still picture of the level under the pause screen's own art; the
    // live level goes on beneath it.
    pausedBmp->bitmapData()->draw(*container);
    if (pausedBmp->parent() != pauseScreen.get()) pauseScreen->addChildAt(pausedBmp, 0);
    Paused = true;
  } else {
    silencedWithoutPause_ = true;
  }
  if (soundController) {
    soundController->setMusicVolume(0);
    soundController->setSoundVolume(0);
  }
}

// Also works with no pause screen up: the click and the removal are skipped, but the flag is
// cleared and the volumes still return to 80, each unless its own off switch is set.
void Crumpla::unpauseGame() {
  if (pauseScreenShown()) {
    if (soundController) soundController->playSound(SoundController_Crumpla::SOUND_CLICK);
    Paused = false;
    pauseScreen->remove();
    takeOff(pauseScreen);
  }
  dropSnapshot();
  silencedWithoutPause_ = false;
  if (soundController) {
    if (!musicOff) soundController->setMusicVolume(kResumeVolume);
    if (!soundOff) soundController->setSoundVolume(kResumeVolume);
  }
}

void Crumpla::handleDeactive(engine::Event&) {
  pauseGame();
}

void Crumpla::handleActive(engine::Event&) {
  engine::setKeepAwake(true);
  if (!soundController) return;
  // Coming back to the application does not end a pause, so the volumes are held at 0 until
  // unpauseGame() runs.
  if (pauseScreenShown()) {
    soundController->setMusicVolume(0);
    soundController->setSoundVolume(0);
    return;
  }
  silencedWithoutPause_ = false;
  if (!musicOff) soundController->setMusicVolume(kResumeVolume);
  if (!soundOff) soundController->setSoundVolume(kResumeVolume);
}

void Crumpla::dropSnapshot() {
  if (!pausedBmp) return;
  // Taken off the pause screen first, since dropping this reference alone would leave the old
  // picture among its children.
  if (pauseScreen && pausedBmp->parent() == pauseScreen.get())
    pauseScreen->removeChild(pausedBmp.get());
  pausedBmp.reset();
}

// The flag falls before the controller is looked at, so a second call does nothing.
void Crumpla::restoreSilencedSound() {
  if (!silencedWithoutPause_) return;
  silencedWithoutPause_ = false;
  if (!soundController) return;
  if (!musicOff) soundController->setMusicVolume(kResumeVolume);
  if (!soundOff) soundController->setSoundVolume(kResumeVolume);
}

}  // namespace crumpla
