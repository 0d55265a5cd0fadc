// Pause and resume: the pause screen over a still picture of the level, the
// volumes each way, and the application losing and regaining focus.

#include "engine/display/BitmapData.h"
#include "engine/system/SystemControl.h"
#include "games/haybell/Container_Haybell.h"
#include "games/haybell/Haybell.h"
#include "games/haybell/screens/PauseScreen_Haybell.h"

namespace haybell {

namespace {
using SC = SoundController_Haybell;

constexpr int kResumeMusic = 40, kResumeSound = 100;
constexpr int kActiveMusic = 40, kActiveSound = 100;
constexpr int kSnapshotWidth = 800, kSnapshotHeight = 480;
}  // namespace

bool Haybell::pauseScreenShown() const {
  return pauseScreen && pauseScreen->parent() == this;
}

void Haybell::pauseGame() {
  if (goingToClose) return;
  if (container && !isLevelUp) {
    if (pauseScreenShown())
      setChildIndex(pauseScreen.get(), numChildren() - 1);
    else
      addChild(pauseScreen);
    pauseScreen->init();
    if (!pausedBmp)
      pausedBmp = engine::make<engine::Bitmap>(
          std::make_shared<engine::BitmapData>(kSnapshotWidth, kSnapshotHeight, true, 0xFFFFFFFF));
    pausedBmp->bitmapData()->draw(*container);
    if (pausedBmp->parent() != pauseScreen.get()) pauseScreen->addChildAt(pausedBmp, 0);
    Paused = true;
  } else if (container) {
    silencedWithoutPause_ = true;
  }
  soundController->setMusicVolume(0);
  soundController->setSoundVolume(0);
}

void Haybell::unpauseGame() {
  silencedWithoutPause_ = false;
  if (pauseScreenShown()) {
    pauseScreen->remove();
    soundController->playSound(SC::SOUND_CLICK);
    Paused = false;
    removeChild(pauseScreen.get());
  }
  dropSnapshot();
  if (!musicOff) soundController->setMusicVolume(kResumeMusic);
  if (!soundOff) soundController->setSoundVolume(kResumeSound);
}

// Keeps the device awake while the game is in front; the sound comes back
// unless the pause screen is up.
void Haybell::handleActive(engine::Event&) {
  engine::setKeepAwake(true);
  silencedWithoutPause_ = false;
  if (pauseScreenShown()) {
    soundController->setMusicVolume(0);
    soundController->setSoundVolume(0);
    return;
  }
  if (!musicOff) soundController->setMusicVolume(kActiveMusic);
  if (!soundOff) soundController->setSoundVolume(kActiveSound);
}

void Haybell::handleDeactive(engine::Event&) {
  pauseGame();
}

void Haybell::dropSnapshot() {
  if (!pausedBmp) return;
  if (pauseScreen && pausedBmp->parent() == pauseScreen.get())
    pauseScreen->removeChild(pausedBmp.get());
  pausedBmp.reset();
}

void Haybell::restoreSilencedSound() {
  if (!silencedWithoutPause_) return;
  silencedWithoutPause_ = false;
  if (!musicOff) soundController->setMusicVolume(kResumeMusic);
  if (!soundOff) soundController->setSoundVolume(kResumeSound);
}

}  // namespace haybell
