// Pause and resume over a still picture of the level.

#include "engine/display/BitmapData.h"
#include "games/zorbo/Container_Zorbo.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/screens/PauseScreen_Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

namespace {
using SC = SoundController_Zorbo;

void levelTrack(SoundController_Zorbo& sc, int id, int volume) {
  if (id < static_cast<int>(sc.musics.size()) && sc.musics[static_cast<size_t>(id)])
    sc.musics[static_cast<size_t>(id)]->setVolume(volume);
}
}  // namespace

void Zorbo::pauseGame() {
  if (goingToClose) return;
  if (container && pauseScreen) {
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

void Zorbo::unpauseGame() {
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
    if (!musicOff) {
      soundController->setMusicVolume(80);
      levelTrack(*soundController, SC::MUSIC_LIVINGROOM, isTV ? 10 : 80);
      levelTrack(*soundController, SC::MUSIC_LEVEL1, isTV1 ? 10 : 80);
    }
    if (!soundOff) soundController->setSoundVolume(80);
  }
  isPause = false;
  Paused = false;
  if (pauseHome) {
    pauseHome = false;
    createWelcome();
  }
}

void Zorbo::restoreSilencedSound() {
  if (!silencedWithoutPauseScreen_) return;
  silencedWithoutPauseScreen_ = false;
  if (!soundController) return;
  if (!musicOff) soundController->setMusicVolume(80);
  if (!soundOff) soundController->setSoundVolume(80);
}

void Zorbo::handleDeactive(engine::Event&) {
  pauseGame();
}

void Zorbo::handleActive(engine::Event&) {
  if (!soundController) return;
  const bool paused = pauseScreen && isShown(pauseScreen.get());
  if (!musicOff) soundController->setMusicVolume(paused ? 0 : 80);
  if (!soundOff) soundController->setSoundVolume(paused ? 0 : 80);
  if (!paused) silencedWithoutPauseScreen_ = false;
}

}  // namespace zorbo
