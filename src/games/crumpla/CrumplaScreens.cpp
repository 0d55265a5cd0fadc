// Screen flow: the create operations, the numbered transitions and the two
// tear-downs of a running level.
#include "engine/code/Domain.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundMixer.h"
#include "games/crumpla/Container_Crumpla.h"
#include "games/crumpla/Crumpla.h"
#include "games/crumpla/screens/InfoScreens_Crumpla.h"
#include "games/crumpla/screens/ResultScreens_Crumpla.h"
#include "games/crumpla/screens/Tutorial_Crumpla.h"
#include "games/crumpla/screens/Welcome_Crumpla.h"

namespace crumpla {

namespace {

using Sounds = SoundController_Crumpla;

// Fills an empty field only. A create call for a screen that is still held reuses that object and
// just runs its init() again. The class is looked up by name in the document's own domain, or in
// the runtime's root domain when it has none.
template <class T>
void build(Crumpla& doc, std::shared_ptr<T>& field, const char* name) {
  if (field) return;
  const std::shared_ptr<engine::Domain>& space =
      doc.domain() ? doc.domain() : engine::Runtime::current().rootDomain();
  field = space->create<T>(name, &doc);
}

}  // namespace

void Crumpla::createWelcome() {
  clearGraphics1();
  build(*this, welcome, "Welcome_Crumpla");
  // Starts the baby on frame 2; removeWelcomeForScreen() sends it back to frame 1.
  if (auto baby = welcome->child<engine::MovieClip>("animbaby")) baby->gotoAndPlay(2);
  welcome->init();
  resetScore();
  // At start-up none of these screens exists, so there is nothing to replace and the welcome is
  // simply shown.
  if (youWin || instruction || youLose || creditScreen)
    playTransition(1);
  else
    showAtBack(welcome);
  // Leftover effects are stopped before the volume can come back, and the welcome music starts
  // after both.
  if (soundController) soundController->stopAllSoundEffects();
  restoreSilencedSound();
  if (soundController) soundController->playMusic(Sounds::MUSIC_WELCOME);
}

void Crumpla::createInstruction() {
  build(*this, instruction, "Instruction_Crumpla");
  instruction->init();
  playTransition(2);
  restoreSilencedSound();
}

void Crumpla::createCreditScreen() {
  build(*this, creditScreen, "CreditScreen_Crumpla");
  creditScreen->init();
  playTransition(3);
  restoreSilencedSound();
}

// Does not call clearGraphics(), so a level that is still held is removed by transition 4.
void Crumpla::createTutorial() {
  build(*this, tutorial, "Tutorial_Crumpla");
  tutorial->init();
  playTransition(4);
  restoreSilencedSound();
  playLevelMusic();
}

// clearGraphics() runs before build(): it drops the finished level and may also drop an older win
// screen, in which case build() makes a new one.
void Crumpla::createYouWin() {
  clearGraphics();
  build(*this, youWin, "YouWin_Crumpla");
  youWin->init();
  playTransition(6);
  restoreSilencedSound();
  if (soundController) soundController->playMusic(Sounds::MUSIC_YOUWIN);
}

void Crumpla::createYouLose() {
  clearGraphics();
  build(*this, youLose, "YouLose_Crumpla");
  youLose->init();
  playTransition(7);
  if (soundController) soundController->stopAllSoundEffects();
  restoreSilencedSound();
  if (soundController) soundController->playMusic(Sounds::MUSIC_GAMEOVER);
}

// Each numbered case shows the arriving screen first and then removes others. Numbers 1 to 7 stand
// for welcome, instruction, credits, tutorial, level, win and lose; another number changes
// nothing.
void Crumpla::playTransition(int n) {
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
      removeWelcomeForScreen();
      break;
    case 3:
      showAtBack(creditScreen);
      removeWelcomeForScreen();
      break;
    case 4:
      showAtBack(tutorial);
      removeWelcomeForScreen();
      removeContainer();
      break;
    case 5:
      showAtBack(container);
      removeWelcomeForScreen();
      removeTutorial();
      removeCreditScreen();
      break;
    case 6:
      showAtBack(youWin);
      removeTutorial();
      removeContainer();
      break;
    case 7:
      showAtBack(youLose);
      // After createYouLose() the container is already gone, because clearGraphics() took it. This
      // branch serves a direct call with a level still held; the local pointer keeps the container
      // alive until it is off the display.
      if (container) {
        std::shared_ptr<Container_Crumpla> c = std::move(container);
        c->removeListeners();
        if (soundController) soundController->stopAllSoundEffects();
        takeOff(c);
      }
      removeTutorial();
      if (youLose) youLose->init();
      break;
    default:
      break;
  }
}

// The container is handled on its own, then at most one screen goes per call. When startLevel()
// follows a tutorial, the tutorial is dropped here and transition 5 finds none left; a credit
// screen is not in this chain and is left to that transition.
void Crumpla::clearGraphics() {
  if (container) {
    if (soundController) {
      soundController->stopCurrentSound();
      soundController->stopCurrentMusic();
      soundController->stopAllSoundEffects();
      soundController->stopAllMusics();
    }
    // Held here until the caller's handler returns: a level that ends itself
    // is torn down from inside its own call.
    std::shared_ptr<Container_Crumpla> c = std::move(container);
    // Listeners go first, so the container no longer reacts to events while it is being taken
    // down.
    c->removeListeners();
    takeOff(c);
    engine::Runtime::current().sound().stopAll();
    requestMemoryCollection();
  }
  // Then one screen: the first present of welcome, lose, win, tutorial, instruction.
  auto endScreen = [this](auto& field) {
    // A screen that is held but not on display skips frame 2; its music is stopped and its field
    // emptied all the same.
    if (field->parent() == this) {
      field->gotoAndStop(2);  // that frame's action stops the sounds
      takeOff(field);
    }
    if (soundController) soundController->stopMusic();
    field.reset();
  };
  if (welcome) {
    endScreen(welcome);
  } else if (youLose) {
    endScreen(youLose);
  } else if (youWin) {
    endScreen(youWin);
  } else if (tutorial) {
    // Unlike the other screens, the tutorial only has its music turned down, not stopped, because
    // the same track carries on in the level.
    if (tutorial->parent() == this) {
      takeOff(tutorial);
      // The new level's container sets the music volume again.
      if (soundController) soundController->setMusicVolume(0);
    }
    tutorial.reset();
  } else if (instruction) {
    if (instruction->parent() == this) {
      takeOff(instruction);
      if (soundController) soundController->stopMusic();
    }
    instruction.reset();
  }
}

// No return to the welcome screen happens while a level runs, so nothing is
// stopped here: the container is only taken off and dropped.
void Crumpla::clearGraphics1() {
  if (!container) return;
  takeOff(container);
  container.reset();
}

// Used by transitions 2 to 5. The field is emptied even when the welcome is not on display, so the
// next createWelcome() builds a new one.
void Crumpla::removeWelcomeForScreen() {
  if (!welcome) return;
  if (welcome->parent() == this) {
    if (auto baby = welcome->child<engine::MovieClip>("animbaby")) baby->gotoAndStop(1);
    if (soundController) soundController->stopSound(Sounds::SOUND_WELLAUGH);
    takeOff(welcome);
  }
  welcome.reset();
}

}  // namespace crumpla
