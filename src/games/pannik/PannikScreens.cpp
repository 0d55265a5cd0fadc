// Screen flow: building the screens, the numbered transitions between them
// and the two tear-downs of a running level.

#include "engine/code/Domain.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundMixer.h"
#include "games/pannik/Container_Pannik.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/screens/CreditScreen_Pannik.h"
#include "games/pannik/screens/Instruction_Pannik.h"
#include "games/pannik/screens/Tutorial_Pannik.h"
#include "games/pannik/screens/Welcome_Pannik.h"
#include "games/pannik/screens/YouLose_Pannik.h"
#include "games/pannik/screens/YouWin_Pannik.h"
#include "services/Sdk.h"

namespace pannik {

namespace {

// Builds a screen into its field on first need.
template <class T>
T& build(Pannik& game, std::shared_ptr<T>& field, const char* className) {
  // A field that is still set is reused, so the constructor runs again only after a remove
  // function has reset it, while the callers run init() every time.
  if (!field) field = game.domain()->template create<T>(className, &game);
  return *field;
}

using SC = SoundController_Pannik;

}  // namespace

// The old level or result screen goes before the welcome screen is built. If no tutorial is left,
// playTransition(1) then ends in Pscreen(), whose 80 overrides the 100 that restoreSilencedSound()
// may just have set.
void Pannik::createWelcome() {
  GameState = "menu";
  Paused = false;
  goingToClose = false;
  isLevelUp = false;
  clearGraphics1();
  build(*this, welcome, "Welcome_Pannik").init();
  resetScore();
  playTransition(1);
  soundController->stopAllSoundEffects();
  soundController->playMusic(SC::MUSIC_WELCOME);
}

void Pannik::createInstruction() {
  GameState = "play";
  build(*this, instruction, "Instruction_Pannik").init();
  playTransition(2);
}

void Pannik::createCreditScreen() {
  GameState = "play";
  build(*this, creditScreen, "CreditScreen_Pannik").init();
  playTransition(3);
}

// Transition 4 also removes the container, so opening the intro tears down a level that is still
// up.
void Pannik::createTutorial() {
  GameState = "play";
  build(*this, tutorial, "Tutorial_Pannik").init();
  playTransition(4);
  decideSound();
  // Every level intro asks the host for an interstitial advert.
  services::showAD();
}

// clearGraphics() takes away one screen at most; playTransition(6) then removes a tutorial left
// beside the level. The music starts last, because the tear-down of a container stops all sound.
void Pannik::createYouWin() {
  GameState = "play";
  clearGraphics();
  build(*this, youWin, "YouWin_Pannik").init();
  playTransition(6);
  soundController->stopAllSoundEffects();
  soundController->playMusic(SC::MUSIC_YOUWIN);
}

void Pannik::createYouLose() {
  GameState = "play";
  engine::Runtime::current().pointer().setCursorVisible(true);
  clearGraphics();
  build(*this, youLose, "YouLose_Pannik").init();
  playTransition(7);
  soundController->stopAllSoundEffects();
  soundController->playMusic(SC::MUSIC_GAMEOVER);
}

// Brings screen n to the back, then removes the screens it replaces. Numbers outside 1 to 7 are
// ignored before anything changes. Sound silenced without a pause screen returns first, so a case
// that sets its own volumes, as 1 can through Pscreen(), has the last word.
void Pannik::playTransition(int n) {
  if (n < 1 || n > 7) return;
  restoreSilencedSound();
  removeTransition(n);
  switch (n) {
    case 1:
      removeInstruction();
      removeCreditScreen();
      removeYouWin();
      removeYouLose();
      if (tutorial) {
        removeTutorial();
      } else if (container) {
        soundController->stopAllSoundEffects();
        removeContainer();
      } else {
        Pscreen();
      }
      break;
    case 2:
    case 3:
      removeWelcome();
      break;
    case 4:
      removeWelcome();
      removeContainer();
      break;
    case 5:
      removeWelcome();
      removeTutorial();
      break;
    case 6:
      removeTutorial();
      removeContainer();
      break;
    case 7:
      if (container) {
        container->removeListeners();
        soundController->stopAllSoundEffects();
        removeContainer();
      }
      removeTutorial();
      break;
  }
}

// Despite its name, this puts the incoming screen on display: at index 0, beneath the outgoing
// ones, which playTransition() removes afterwards. It also drops any transitionManager and clears
// startTrans. For n = 5 it shows the container.
void Pannik::removeTransition(int n) {
  switch (n) {
    case 1:
      showAtBack(welcome);
      break;
    case 2:
      showAtBack(instruction);
      break;
    case 3:
      showAtBack(creditScreen);
      break;
    case 4:
      showAtBack(tutorial);
      break;
    case 5:
      showAtBack(container);
      break;
    case 6:
      showAtBack(youWin);
      break;
    case 7:
      showAtBack(youLose);
      break;
    default:
      return;
  }
  if (transitionManager) {
    takeOff(transitionManager);
    transitionManager.reset();
  }
  startTrans = false;
}

// Removes only the first screen it finds, in the order container, welcome, tutorial, youLose,
// youWin. For a container it also stops music and effects, takes the listeners off before letting
// go, and asks for a memory collection.
void Pannik::clearGraphics() {
  if (container) {
    soundController->stopCurrentSound();
    soundController->stopCurrentMusic();
    soundController->stopAllSoundEffects();
    soundController->stopAllMusics();
    container->removeListeners();
    takeOff(container);
    engine::Runtime::current().sound().stopAll();
    container.reset();
    requestMemoryCollection();
    return;
  }
  if (welcome) return removeWelcome();
  if (tutorial) return removeTutorial();
  if (youLose) return removeYouLose();
  if (youWin) return removeYouWin();
}

// The lighter tear-down, used on the way to the menu: it stops effects but leaves the music alone,
// and also removes at most one screen.
void Pannik::clearGraphics1() {
  if (container) {
    soundController->stopAllSoundEffects();
    removeContainer();
  } else if (youLose) {
    removeYouLose();
  } else if (youWin) {
    removeYouWin();
  }
}

void Pannik::showAtBack(const std::shared_ptr<engine::DisplayObject>& screen) {
  if (!screen) return;
  if (screen->parent() == this)
    setChildIndex(screen.get(), 0);
  else
    addChildAt(screen, 0);
}

// A null screen, or one held in its field but not on display, passes without a removeChild() call.
void Pannik::takeOff(const std::shared_ptr<engine::DisplayObject>& screen) {
  if (screen && screen->parent() == this) removeChild(screen.get());
}

// This and the next five functions share a pattern: off the display, then reset, so that build()
// makes a fresh screen next time. Calling them with an empty field does nothing.
void Pannik::removeWelcome() {
  takeOff(welcome);
  welcome.reset();
}
void Pannik::removeInstruction() {
  takeOff(instruction);
  instruction.reset();
}
void Pannik::removeCreditScreen() {
  takeOff(creditScreen);
  creditScreen.reset();
}
void Pannik::removeTutorial() {
  takeOff(tutorial);
  tutorial.reset();
}
void Pannik::removeYouWin() {
  takeOff(youWin);
  youWin.reset();
}
void Pannik::removeYouLose() {
  takeOff(youLose);
  youLose.reset();
}

void Pannik::removeContainer() {
  if (!container) return;
  container->removeListeners();
  takeOff(container);
  container.reset();
}

}  // namespace pannik
