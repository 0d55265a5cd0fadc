// Screen flow: the create operations, the numbered transitions and the two
// operations that tear a running level down.

#include "engine/code/Domain.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundMixer.h"
#include "games/whiskit/Container_Whiskit.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/screens/CreditScreen_Whiskit.h"
#include "games/whiskit/screens/Instruction_Whiskit.h"
#include "games/whiskit/screens/PauseScreen_Whiskit.h"
#include "games/whiskit/screens/SettingScreen_Whiskit.h"
#include "games/whiskit/screens/Tutorial_Whiskit.h"
#include "games/whiskit/screens/Welcome_Whiskit.h"
#include "games/whiskit/screens/YouLose_Whiskit.h"
#include "games/whiskit/screens/YouWin_Whiskit.h"
#include "games/whiskit/sound/SoundController_Whiskit.h"

namespace whiskit {

namespace {
using SC = SoundController_Whiskit;

std::shared_ptr<engine::MovieClip> clipIn(const engine::DisplayObjectContainer* holder,
                                          const char* name) {
  return holder ? holder->child<engine::MovieClip>(name) : nullptr;
}

void rewind(const std::shared_ptr<engine::MovieClip>& clip) {
  if (clip) clip->gotoAndStop(1);
}
}  // namespace

void Whiskit::rewindWinScreen() {
  if (!youWin || !isShown(youWin.get())) return;
  auto baby = clipIn(youWin.get(), "animbaby");
  auto mom = clipIn(youWin.get(), "animmom");
  rewind(baby);
  rewind(mom);
  rewind(clipIn(baby.get(), "inbaby"));
  rewind(clipIn(mom.get(), "inmom"));
  rewind(clipIn(youWin.get(), "mySmiley"));
}

void Whiskit::rewindLoseScreen(bool innerClipToo) {
  if (!youLose || !isShown(youLose.get())) return;
  auto baby = clipIn(youLose.get(), "animbaby");
  rewind(baby);
  if (innerClipToo) rewind(clipIn(baby.get(), "inbaby"));
}

void Whiskit::clearPauseScreen() {
  if (pauseScreen && isShown(pauseScreen.get())) removeChild(pauseScreen.get());
  if (pausedBmp) {
    if (pauseScreen && pausedBmp->parent() == pauseScreen.get())
      pauseScreen->removeChild(pausedBmp.get());
    pausedBmp.reset();
  }
  silencedWithoutPauseScreen_ = false;
  if (!soundController) return;
  if (!musicOff) soundController->setMusicVolume(80);
  if (!soundOff) soundController->setSoundVolume(80);
}

void Whiskit::removeInstructionScreen() {
  removeScreen(instruction);
  createWelcome();
  GameState = "menu";
}

void Whiskit::createTutorial() {
  GameState = "play";
  restoreSilencedSound();
  build(tutorial, "Tutorial");
  if (tutorial) tutorial->init();
  playTransition(4);
  playLevelSound();
}

void Whiskit::createYouWin() {
  GameState = "play";
  clearGraphics();
  restoreSilencedSound();
  build(youWin, "YouWin");
  if (youWin) {
    auto baby = clipIn(youWin.get(), "animbaby");
    auto mom = clipIn(youWin.get(), "animmom");
    if (baby) baby->gotoAndStop(1);
    if (mom) mom->gotoAndStop(1);
    if (auto inner = clipIn(baby.get(), "inbaby")) inner->gotoAndPlay(2);
    if (auto inner = clipIn(mom.get(), "inmom")) inner->gotoAndPlay(2);
    youWin->init();
  }
  playTransition(6);
  if (soundController) soundController->playMusic(SC::MUSIC_YOUWIN);
}

void Whiskit::createYouLose() {
  GameState = "play";
  clearGraphics();
  restoreSilencedSound();
  build(youLose, "YouLose");
  if (youLose) {
    auto baby = clipIn(youLose.get(), "animbaby");
    if (baby) baby->gotoAndStop(1);
    if (auto inner = clipIn(baby.get(), "inbaby")) inner->gotoAndPlay(2);
    youLose->init();
  }
  playTransition(7);
  if (soundController) {
    soundController->stopAllSoundEffects();
    soundController->playMusic(SC::MUSIC_GAMEOVER);
  }
}

void Whiskit::playTransition(int n) {
  switch (n) {
    case 1:
      showAtFront(welcome);
      removeScreen(instruction);
      removeScreen(creditScreen);
      rewindWinScreen();
      removeScreen(youWin);
      rewindLoseScreen(true);
      removeScreen(youLose);
      removeScreen(setting);
      break;
    case 2:
      showAtFront(instruction);
      break;
    case 3:
      showAtFront(creditScreen);
      break;
    case 4:
      showAtBack(tutorial);
      removeScreen(welcome);
      dropContainer(false);
      break;
    case 5:
      showAtBack(container);
      removeScreen(welcome);
      removeScreen(tutorial);
      removeScreen(creditScreen);
      break;
    case 6:
      showAtBack(youWin);
      removeScreen(tutorial);
      dropContainer(false);
      break;
    case 7:
      showAtBack(youLose);
      dropContainer(true);
      removeScreen(tutorial);
      engine::Runtime::current().pointer().setCursorVisible(true);
      break;
    default:
      break;
  }
}

void Whiskit::clearGraphics() {
  if (container) {
    tearDownContainer();
  } else if (welcome) {
    removeScreen(welcome);
  } else if (youLose) {
    rewindLoseScreen(false);
    removeScreen(youLose);
  } else if (youWin) {
    rewindWinScreen();
    removeScreen(youWin);
  } else if (tutorial) {
    removeScreen(tutorial);
  }
}

void Whiskit::clearGraphics1() {
  if (container) {
    tearDownContainer();
  } else if (youLose) {
    rewindLoseScreen(false);
    removeScreen(youLose);
  } else if (youWin) {
    rewindWinScreen();
    removeScreen(youWin);
  } else if (pauseScreen) {
    clearPauseScreen();
  }
}

}  // namespace whiskit
