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

// Builds a screen into its field on first need.
template <class T>
void build(Whiskit& game, std::shared_ptr<T>& field, const char* className) {
  if (!field && game.domain()) field = game.domain()->create<T>(className);
}

std::shared_ptr<engine::MovieClip> clipIn(const engine::DisplayObjectContainer* holder,
                                          const char* name) {
  return holder ? holder->child<engine::MovieClip>(name) : nullptr;
}

void rewind(const std::shared_ptr<engine::MovieClip>& clip) {
  if (clip) clip->gotoAndStop(1);
}
}  // namespace

bool Whiskit::isShown(const engine::DisplayObject* screen) const {
  return screen && screen->parent() == this;
}

void Whiskit::showAtBack(const std::shared_ptr<engine::DisplayObject>& screen) {
  if (!screen) return;
  if (isShown(screen.get())) {
    setChildIndex(screen.get(), 0);
  } else {
    addChildAt(screen, 0);
  }
}

void Whiskit::showAtFront(const std::shared_ptr<engine::DisplayObject>& screen) {
  if (!screen) return;
  if (isShown(screen.get())) {
    setChildIndex(screen.get(), numChildren() - 1);
  } else {
    addChild(screen);
  }
}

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

void Whiskit::dropContainer(bool stopEffects) {
  if (!container) return;
  auto held = container;
  held->removeListeners();
  if (stopEffects && soundController) soundController->stopAllSoundEffects();
  if (isShown(held.get())) removeChild(held.get());
  container.reset();
}

void Whiskit::tearDownContainer() {
  if (!container) return;
  auto held = container;
  if (soundController) {
    soundController->stopCurrentSound();
    soundController->stopCurrentMusic();
    soundController->stopAllSoundEffects();
    soundController->stopAllMusics();
  }
  held->removeListeners();
  if (isShown(held.get())) removeChild(held.get());
  engine::Runtime::current().sound().stopAll();
  container.reset();
  // A memory-collection request would go here; shared ownership already
  // releases the level once its last handler has returned, so it is a no-op.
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

void Whiskit::createWelcome() {
  currentLevel = 1;
  GameState = "menu";
  clearGraphics1();
  restoreSilencedSound();
  build(*this, welcome, "Welcome_Whiskit");
  if (welcome) welcome->init();
  resetScore();
  if (youWin || instruction || youLose || creditScreen || tutorial || setting) {
    playTransition(1);
  } else {
    showAtBack(welcome);
  }
  if (soundController) {
    soundController->stopAllSoundEffects();
    soundController->playMusic(SC::MUSIC_WELCOME);
  }
}

void Whiskit::createInstruction() {
  GameState = "inst";
  restoreSilencedSound();
  build(*this, instruction, "Instruction_Whiskit");
  if (instruction) instruction->init();
  playTransition(2);
}

void Whiskit::removeInstructionScreen() {
  removeScreen(instruction);
  createWelcome();
  GameState = "menu";
}

void Whiskit::createCreditScreen() {
  GameState = "credit";
  restoreSilencedSound();
  build(*this, creditScreen, "CreditScreen_Whiskit");
  if (creditScreen) creditScreen->init();
  playTransition(3);
}

void Whiskit::removeCreditScreen() {
  GameState = "setting";
  removeScreen(creditScreen);
}

void Whiskit::createSetting() {
  GameState = "setting";
  restoreSilencedSound();
  build(*this, setting, "SettingScreen_Whiskit");
  if (setting) setting->init();
  showAtFront(setting);
}

void Whiskit::removeSettingScreen() {
  GameState = "menu";
  removeScreen(setting);
}

void Whiskit::createTutorial() {
  GameState = "play";
  restoreSilencedSound();
  build(*this, tutorial, "Tutorial_Whiskit");
  if (tutorial) tutorial->init();
  playTransition(4);
  playLevelMusic();
}

void Whiskit::createYouWin() {
  GameState = "play";
  clearGraphics();
  restoreSilencedSound();
  build(*this, youWin, "YouWin_Whiskit");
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
  build(*this, youLose, "YouLose_Whiskit");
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
