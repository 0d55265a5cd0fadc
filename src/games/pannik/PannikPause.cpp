// Pause and resume: the pause screen over a still picture of the level, and
// the volumes each way.

#include "engine/display/BitmapData.h"
#include "engine/system/SystemControl.h"
#include "games/pannik/Container_Pannik.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/screens/PauseScreen_Pannik.h"

namespace pannik {

namespace {
using SC = SoundController_Pannik;

// The three pairs belong to three ways back to sound: unpauseGame() and restoreSilencedSound() use
// the first, handleActive() the second and Pscreen() the third. Each volume is raised only while
// musicOff or soundOff is not set.
constexpr int kResumeMusic = 100, kResumeSound = 100;
constexpr int kActiveMusic = 40, kActiveSound = 100;
constexpr int kWelcomeMusic = 80, kWelcomeSound = 80;
constexpr int kSnapshotWidth = 800, kSnapshotHeight = 480;
}  // namespace

// The field alone proves nothing: removeChild() takes the screen off display but leaves
// pauseScreen set, so the parent is tested too.
bool Pannik::pauseScreenShown() const {
  return pauseScreen && pauseScreen->parent() == this;
}

// With goingToClose set, not even the volumes change. Otherwise the sound drops to 0 in three
// cases: a running level also gets the pause screen and Paused; a level with isLevelUp set only
// notes the silence, so that playTransition() can undo it; with no container nothing is noted.
void Pannik::pauseGame() {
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
    // Only the container is drawn, so the pause screen, a child of the game, stays out of its own
    // backdrop. A second pauseGame() while paused draws into the same bitmap.
    pausedBmp->bitmapData()->draw(*container);
    if (pausedBmp->parent() != pauseScreen.get()) pauseScreen->addChildAt(pausedBmp, 0);
    Paused = true;
  } else if (container) {
    silencedWithoutPause_ = true;
  }
  soundController->setMusicVolume(0);
  soundController->setSoundVolume(0);
}

void Pannik::unpauseGame() {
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

void Pannik::Pscreen() {
  if (pauseScreenShown()) removeChild(pauseScreen.get());
  dropSnapshot();
  if (!musicOff) soundController->setMusicVolume(kWelcomeMusic);
  if (!soundOff) soundController->setSoundVolume(kWelcomeSound);
}

void Pannik::handleActive(engine::Event&) {
  engine::setKeepAwake(true);
  // Cleared because the volumes are settled here; otherwise the next transition would lift the
  // music from 40 to 100.
  silencedWithoutPause_ = false;
  if (pauseScreenShown()) {
    soundController->setMusicVolume(0);
    soundController->setSoundVolume(0);
    return;
  }
  if (!musicOff) soundController->setMusicVolume(kActiveMusic);
  if (!soundOff) soundController->setSoundVolume(kActiveSound);
}

void Pannik::handleDeactive(engine::Event&) {
  pauseGame();
}

// The back key belongs to the host frame.
void Pannik::onBackPressed(engine::Event&) {}

void Pannik::dropSnapshot() {
  if (!pausedBmp) return;
  if (pauseScreen && pausedBmp->parent() == pauseScreen.get())
    pauseScreen->removeChild(pausedBmp.get());
  pausedBmp.reset();
}

void Pannik::restoreSilencedSound() {
  if (!silencedWithoutPause_) return;
  silencedWithoutPause_ = false;
  if (!musicOff) soundController->setMusicVolume(kResumeMusic);
  if (!soundOff) soundController->setSoundVolume(kResumeSound);
}

}  // namespace pannik
