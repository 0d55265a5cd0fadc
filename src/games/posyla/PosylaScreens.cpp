// Screen flow: building the screens, the numbered transitions between them
// and the tear-down of a running level.

#include "engine/code/Domain.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundMixer.h"
#include "games/posyla/Container_Posyla.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/screens/CreditScreen_Posyla.h"
#include "games/posyla/screens/Instruction_Posyla.h"
#include "games/posyla/screens/Tutorial_Posyla.h"
#include "games/posyla/screens/Welcome_Posyla.h"
#include "games/posyla/screens/YouLose_Posyla.h"
#include "games/posyla/screens/YouWin_Posyla.h"

namespace posyla {

namespace {

// Builds a screen into its field on first need.
template <class T>
T& build(Posyla& game, std::shared_ptr<T>& field, const char* className) {
  // A screen that already exists is returned as it is, so callers run init again on it. A new one
  // is created through the domain by class name, which must therefore match T.
  if (!field) field = game.domain()->template create<T>(className, &game);
  return *field;
}

using SC = SoundController_Posyla;

}  // namespace

// The welcome is built first because both paths below show it.
void Posyla::createWelcome() {
  build(*this, welcome, "Welcome_Posyla").init();
  resetScore();
  soundController->stopAllSoundEffects();
  // Coming back from another screen needs the transition, which also removes that screen. From the
  // win screen, for example, youWin is set, so transition 1 runs. With none of the four present,
  // the welcome is simply shown.
  if (youWin || instruction || youLose || creditScreen) {
    playTransition(1);
  } else {
    restoreSilencedSound();
    showAtBack(welcome);
    playAnimBaby();
  }
  soundController->playMusic(SC::MUSIC_WELCOME);
}

void Posyla::playAnimBaby() {
  if (!welcome) return;
  if (auto baby = welcome->child<engine::MovieClip>("animBaby")) baby->gotoAndPlay(2);
}

// Transition 2 takes off only the welcome; the instruction screen itself goes when createWelcome
// runs transition 1.
void Posyla::createInstruction() {
  build(*this, instruction, "Instruction_Posyla").init();
  playTransition(2);
}

void Posyla::createCreditScreen() {
  build(*this, creditScreen, "CreditScreen_Posyla").init();
  playTransition(3);
}

// Transition 4 also removes a level container that is still there, so the tutorial can follow a
// finished level.
void Posyla::createTutorial() {
  build(*this, tutorial, "Tutorial_Posyla").init();
  playTransition(4);
  decideSound();
}

void Posyla::createYouWin() {
  // Runs before the build: with a level present it frees the level, and otherwise it may drop an
  // old win screen, which the next line then builds afresh.
  clearGraphics();
  build(*this, youWin, "YouWin_Posyla").init();
  playTransition(6);
  soundController->stopAllSoundEffects();
  soundController->playMusic(SC::MUSIC_YOUWIN);
}

void Posyla::createYouLose() {
  // Makes sure the cursor can be seen on the lose screen, whatever the level did with it.
  engine::Runtime::current().pointer().setCursorVisible(true);
  clearGraphics();
  build(*this, youLose, "YouLose_Posyla").init();
  playTransition(7);
  soundController->stopAllSoundEffects();
  soundController->stopSound(SC::SOUND_LAUGH);
  soundController->playMusic(SC::MUSIC_GAMEOVER);
}

// Shows the screen numbered n and removes the ones it can follow. It builds nothing, so the field
// must be filled beforehand. A number outside 1 to 7 is ignored before any sound is touched.
void Posyla::playTransition(int n) {
  if (n < 1 || n > 7) return;
  restoreSilencedSound();
  switch (n) {
    case 1:
      // As in the other cases, the new screen goes in beneath the old one, and only then is the
      // old one taken off, so there is no gap between them.
      showAtBack(welcome);
      removeInstruction();
      removeCreditScreen();
      removeYouWin();
      removeYouLose();
      playAnimBaby();
      break;
    case 2:
      showAtBack(instruction);
      removeWelcome();
      break;
    case 3:
      showAtBack(creditScreen);
      removeWelcome();
      break;
    case 4:
      showAtBack(tutorial);
      removeWelcome();
      removeContainer();
      break;
    case 5:
      showAtBack(container);
      removeWelcome();
      removeTutorial();
      break;
    case 6:
      showAtBack(youWin);
      removeTutorial();
      removeContainer();
      break;
    case 7:
      showAtBack(youLose);
      // createYouLose has already cleared the container through clearGraphics, so this branch
      // matters only when the transition is played with a level still present.
      if (container) {
        container->removeListeners();
        soundController->stopAllSoundEffects();
        removeContainer();
      }
      removeTutorial();
      break;
  }
}

// Clears one thing per call, the first found in the order container, welcome, tutorial, lose, win.
// Instruction and credits are not covered.
void Posyla::clearGraphics() {
  if (container) {
    soundController->stopCurrentSound();
    soundController->stopCurrentMusic();
    // Listeners go first so that the level gets no more events while it is taken off, stopped and
    // released.
    container->removeListeners();
    takeOff(container);
    container->stop();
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

// An empty field is ignored. A screen already on the document class is moved to index 0 instead of
// being added a second time.
void Posyla::showAtBack(const std::shared_ptr<engine::DisplayObject>& screen) {
  if (!screen) return;
  if (screen->parent() == this)
    setChildIndex(screen.get(), 0);
  else
    addChildAt(screen, 0);
}

// The parent check makes this harmless for an empty field or a screen that was never shown.
void Posyla::takeOff(const std::shared_ptr<engine::DisplayObject>& screen) {
  if (screen && screen->parent() == this) removeChild(screen.get());
}

// Taken off before the field is reset, since takeOff needs the pointer. Calling it with no welcome
// does nothing, so transitions may call it freely; the removers below work the same way.
void Posyla::removeWelcome() {
  takeOff(welcome);
  welcome.reset();
}
void Posyla::removeInstruction() {
  takeOff(instruction);
  instruction.reset();
}
void Posyla::removeCreditScreen() {
  takeOff(creditScreen);
  creditScreen.reset();
}
void Posyla::removeTutorial() {
  takeOff(tutorial);
  tutorial.reset();
}
void Posyla::removeYouWin() {
  takeOff(youWin);
  youWin.reset();
}
void Posyla::removeYouLose() {
  takeOff(youLose);
  youLose.reset();
}

// Unlike clearGraphics, this leaves the sound alone; callers that want silence stop it themselves,
// as transition 7 does.
void Posyla::removeContainer() {
  if (!container) return;
  container->removeListeners();
  takeOff(container);
  container.reset();
}

}  // namespace posyla
