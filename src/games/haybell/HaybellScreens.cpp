// Screen flow: building the screens, the numbered transitions between them
// and the tear-down of a running level.

#include "engine/code/Domain.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundMixer.h"
#include "games/haybell/Container_Haybell.h"
#include "games/haybell/Haybell.h"
#include "games/haybell/screens/CreditScreen_Haybell.h"
#include "games/haybell/screens/Instruction_Haybell.h"
#include "games/haybell/screens/Tutorial_Haybell.h"
#include "games/haybell/screens/Welcome_Haybell.h"
#include "games/haybell/screens/YouLose_Haybell.h"
#include "games/haybell/screens/YouWin_Haybell.h"

namespace haybell {

namespace {

// Builds a screen into its field on first need.
template <class T>
T& build(Haybell& game, std::shared_ptr<T>& field, const char* className) {
  // The field itself tells whether the screen exists: a screen still held is reused as it is,
  // while one whose remove method has reset the field is created afresh.
  if (!field) field = game.domain()->template create<T>(className, &game);
  return *field;
}

using SC = SoundController_Haybell;

}  // namespace

// Prepares the welcome screen before it is shown and zeroes the scores, so a new round starts
// without the last one's points. currentLevel is not touched here.
void Haybell::createWelcome() {
  build(*this, welcome, "Welcome_Haybell").init();
  resetScore();
  soundController->stopAllSoundEffects();
  playTransition(1);
  soundController->playMusic(SC::MUSIC_WELCOME);
}

void Haybell::createInstruction() {
  build(*this, instruction, "Instruction_Haybell").init();
  playTransition(2);
}

void Haybell::createCreditScreen() {
  build(*this, creditScreen, "CreditScreen_Haybell").init();
  playTransition(3);
}

void Haybell::createTutorial() {
  build(*this, tutorial, "Tutorial_Haybell").init();
  playTransition(4);
  // The music follows currentLevel, which endLevel has already raised: winning level 1 makes it 2,
  // so the tutorial starts MUSIC_INGAME2.
  decideSound();
}

void Haybell::createYouWin() {
  // Drops the finished level first, with its sound and listeners. The container is then empty, so
  // removeContainer in transition 6 finds nothing left to do.
  clearGraphics();
  build(*this, youWin, "YouWin_Haybell").init();
  playTransition(6);
  soundController->stopAllSoundEffects();
  soundController->playMusic(SC::MUSIC_YOUWIN);
}

void Haybell::createYouLose() {
  // Shows the cursor for the lose screen, whatever state the level left it in.
  engine::Runtime::current().pointer().setCursorVisible(true);
  clearGraphics();
  build(*this, youLose, "YouLose_Haybell").init();
  playTransition(7);
  soundController->stopAllSoundEffects();
  soundController->playMusic(SC::MUSIC_GAMEOVER);
}

// Puts screen n in at the back, then takes off the screens it may follow. Each removal does
// nothing when its screen is not held, so a case can name several possible predecessors.
void Haybell::playTransition(int n) {
  if (n < 1 || n > 7) return;
  // Reached only with a valid number, so a rejected transition leaves the sound as it was.
  restoreSilencedSound();
  switch (n) {
    case 1:
      showAtBack(welcome);
      removeInstruction();
      removeCreditScreen();
      removeYouWin();
      removeYouLose();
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
      // createTutorial does not call clearGraphics, so a level just won is taken down here.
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
      if (container) {
        container->removeListeners();
        soundController->stopAllSoundEffects();
        removeContainer();
      }
      removeTutorial();
      break;
  }
}

// Clears one thing at most: the level if there is one, otherwise the first screen held in the
// order below.
void Haybell::clearGraphics() {
  if (container) {
    soundController->stopCurrentSound();
    soundController->stopCurrentMusic();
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

// A screen already on the stage is only moved to index 0; another is added there. An empty pointer
// is ignored.
void Haybell::showAtBack(const std::shared_ptr<engine::DisplayObject>& screen) {
  if (!screen) return;
  if (screen->parent() == this)
    setChildIndex(screen.get(), 0);
  else
    addChildAt(screen, 0);
}

// The parent check makes a repeated call, or one for a screen that was built but not shown, do
// nothing.
void Haybell::takeOff(const std::shared_ptr<engine::DisplayObject>& screen) {
  if (screen && screen->parent() == this) removeChild(screen.get());
}

void Haybell::removeWelcome() {
  takeOff(welcome);
  welcome.reset();
}
void Haybell::removeInstruction() {
  takeOff(instruction);
  instruction.reset();
}
void Haybell::removeCreditScreen() {
  takeOff(creditScreen);
  creditScreen.reset();
}
void Haybell::removeTutorial() {
  takeOff(tutorial);
  tutorial.reset();
}
void Haybell::removeYouWin() {
  takeOff(youWin);
  youWin.reset();
}
void Haybell::removeYouLose() {
  takeOff(youLose);
  youLose.reset();
}

// The listeners go while the container is still held, before the last step lets go of it.
void Haybell::removeContainer() {
  if (!container) return;
  container->removeListeners();
  takeOff(container);
  container.reset();
}

}  // namespace haybell
