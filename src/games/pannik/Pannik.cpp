// The game's frame: the shared endLevel frame made for this game's classes,
// and what only this game has.

#include "games/pannik/Pannik.h"

#include "games/common/frame/EndLevelGameImpl.h"
#include "games/pannik/Container_Pannik.h"
#include "games/pannik/screens/CreditScreen_Pannik.h"
#include "games/pannik/screens/Instruction_Pannik.h"
#include "games/pannik/screens/PauseScreen_Pannik.h"
#include "games/pannik/screens/Tutorial_Pannik.h"
#include "games/pannik/screens/Welcome_Pannik.h"
#include "games/pannik/screens/YouLose_Pannik.h"
#include "games/pannik/screens/YouWin_Pannik.h"
#include "services/Sdk.h"

// Needs the full screen and container classes, hence the includes above.
template class common::frame::EndLevelGame<pannik::Pannik, pannik::PannikFrame>;

namespace pannik {

namespace {
// The volumes Pscreen() sets again when the pause screen goes.
constexpr int kWelcomeMusic = 80, kWelcomeSound = 80;
}

common::frame::StateFields Pannik::gameFields() {
  return {{"startTrans", &startTrans, false}};
}

void Pannik::beforeScreen(int n) {
  GameState = n == 1 ? "menu" : "play";
  // Only screen 1, the welcome, resets the game; the others keep their flags and whatever is on
  // the stage.
  if (n != 1) return;
  Paused = false;
  goingToClose = false;
  isLevelUp = false;
  clearGraphics1();
}

void Pannik::afterScreen(int n) {
  if (n == 4) services::showAD();
}

void Pannik::removeTransition(int n) {
  // The new screen goes in before the overlay is lifted, so the overlay covers the change.
  showAtBack(transitionScreen(n));
  removeTransitionOverlay();
}

void Pannik::removeTransitionOverlay() {
  if (transitionManager) {
    // Taken off the display while the pointer is still held; without an overlay only the flag is
    // cleared.
    takeOff(transitionManager);
    transitionManager.reset();
  }
  startTrans = false;
}

void Pannik::transitionDone(int n) {
  removeTransitionOverlay();
  if (n != 1) return;
  // Just the first match is handled: with a tutorial present, a container is not touched and the
  // volumes stay as they are.
  if (tutorial) {
    removeTutorial();
  } else if (container) {
    // Effects are stopped before the level that started them is removed; clearGraphics1() keeps
    // the same order.
    soundController->stopAllSoundEffects();
    removeContainer();
  } else {
    Pscreen();
  }
}

void Pannik::stopLevelSounds() {
  // The shared tear-down runs first, then all remaining effects and music are silenced.
  EndLevelGame::stopLevelSounds();
  soundController->stopAllSoundEffects();
  soundController->stopAllMusics();
}

void Pannik::clearGraphics1() {
  // Removes one thing per call, the level before a lose screen and that before a win screen.
  if (container) {
    soundController->stopAllSoundEffects();
    removeContainer();
  } else if (youLose) {
    removeYouLose();
  } else if (youWin) {
    removeYouWin();
  }
}

void Pannik::Pscreen() {
  if (pauseScreenShown()) removeChild(pauseScreen.get());
  dropSnapshot();
  // A sound type the player has switched off keeps its volume, so leaving the pause does not turn
  // it back on: with musicOff set and soundOff clear, only the effects go to 80.
  if (!musicOff) soundController->setMusicVolume(kWelcomeMusic);
  if (!soundOff) soundController->setSoundVolume(kWelcomeSound);
}

void Pannik::onBackPressed(engine::Event&) {}

void Pannik::addMoreGames() {
  URLHandler::openAddMoreGames();
}
void Pannik::playMoreGames() {
  URLHandler::openAPKMoreGames();
}
void Pannik::siteURL() {
  URLHandler::openSiteURL();
}

}  // namespace pannik
