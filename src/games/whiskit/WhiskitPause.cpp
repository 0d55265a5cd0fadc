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

void Whiskit::pauseGame() {
  if (goingToClose) return;
  if (container && !isLevelUp && pauseScreen) {
    showAtFront(pauseScreen);
    pauseScreen->init();
    GameState = "pause";
    if (!pausedBmp) {
      pausedBmp = std::make_shared<engine::Bitmap>(
          std::make_shared<engine::BitmapData>(800, 480, true, 0xFFFFFFFF));
    }
    // The level keeps running beneath; the picture hides it.
    pausedBmp->bitmapData()->draw(*container);
    if (pausedBmp->parent() != pauseScreen.get()) pauseScreen->addChildAt(pausedBmp, 0);
    Paused = true;
  } else {
    silencedWithoutPauseScreen_ = true;
  }
  if (soundController) {
    soundController->setMusicVolume(0);
    soundController->setSoundVolume(0);
  }
}

void Whiskit::unpauseGame() {
  GameState = "game";
  if (pauseScreen && isShown(pauseScreen.get())) {
    pauseScreen->remove();
    if (soundController) soundController->playSound(SC::SOUND_CLICK);
    Paused = false;
    removeChild(pauseScreen.get());
  }
  if (pausedBmp) {
    if (pauseScreen && pausedBmp->parent() == pauseScreen.get())
      pauseScreen->removeChild(pausedBmp.get());
    pausedBmp.reset();
  }
  silencedWithoutPauseScreen_ = false;
  if (soundController) {
    if (!musicOff) soundController->setMusicVolume(80);
    if (!soundOff) soundController->setSoundVolume(80);
  }
  isPause = false;
  Paused = false;
  if (pauseHome) {
    pauseHome = false;
    createWelcome();
  }
}

void Whiskit::restoreSilencedSound() {
  if (!silencedWithoutPauseScreen_) return;
  silencedWithoutPauseScreen_ = false;
  if (!soundController) return;
  if (!musicOff) soundController->setMusicVolume(80);
  if (!soundOff) soundController->setSoundVolume(80);
}

void Whiskit::handleDeactive(engine::Event&) {
  pauseGame();
}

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
