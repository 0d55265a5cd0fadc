// Screen flow: the create operations, the numbered transitions and the two
// operations that tear a running level down.

#include "engine/code/Domain.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundMixer.h"
#include "games/zorbo/Container_Zorbo.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/screens/CreditScreen_Zorbo.h"
#include "games/zorbo/screens/Instruction_Zorbo.h"
#include "games/zorbo/screens/PauseScreen_Zorbo.h"
#include "games/zorbo/screens/Selection_Zorbo.h"
#include "games/zorbo/screens/SettingScreen_Zorbo.h"
#include "games/zorbo/screens/Tutorial_Zorbo.h"
#include "games/zorbo/screens/Welcome_Zorbo.h"
#include "games/zorbo/screens/YouLose_Zorbo.h"
#include "games/zorbo/screens/YouWin_Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

namespace {
using SC = SoundController_Zorbo;

// Builds a screen into its field on first need.
template <class T>
void build(Zorbo& game, std::shared_ptr<T>& field, const char* className) {
  if (!field && game.domain()) field = game.domain()->create<T>(className);
}
}  // namespace

bool Zorbo::isShown(const engine::DisplayObject* screen) const {
  return screen && screen->parent() == this;
}

void Zorbo::showAtBack(const std::shared_ptr<engine::DisplayObject>& screen) {
  if (!screen) return;
  if (isShown(screen.get())) {
    setChildIndex(screen.get(), 0);
  } else {
    addChildAt(screen, 0);
  }
}

void Zorbo::showAtFront(const std::shared_ptr<engine::DisplayObject>& screen) {
  if (!screen) return;
  if (isShown(screen.get())) {
    setChildIndex(screen.get(), numChildren() - 1);
  } else {
    addChild(screen);
  }
}

void Zorbo::dropContainer(bool stopEffects) {
  if (!container) return;
  auto held = container;
  held->removeListeners();
  if (stopEffects && soundController) soundController->stopAllSoundEffects();
  if (isShown(held.get())) removeChild(held.get());
  container.reset();
}

void Zorbo::createWelcome() {
  currentLevel = 1;
  commonGameScore = 0;
  commonBar = 1;
  commonTime = 0;
  currentStep1Level = currentStep3Level = currentStep4Level = 1;
  currentStep5Level = currentStep6Level = currentStep7Level = 1;
  currentBedroomLevel = 2;
  isTV = false;
  isTV1 = false;
  clearGraphics1();
  restoreSilencedSound();
  build(*this, welcome, "Welcome_Zorbo");
  if (welcome) welcome->init();
  resetScore();
  if (youWin || instruction || youLose || creditScreen || container || setting || tutorial) {
    playTransition(1);
  } else {
    showAtBack(welcome);
  }
  if (soundController) {
    soundController->stopAllSoundEffects();
    soundController->playMusic(SC::MUSIC_WELCOME);
  }
}

void Zorbo::createInstruction() {
  restoreSilencedSound();
  build(*this, instruction, "Instruction_Zorbo");
  if (instruction) instruction->init();
  playTransition(2);
}

void Zorbo::createCreditScreen() {
  GameState = "setting";
  restoreSilencedSound();
  build(*this, creditScreen, "CreditScreen_Zorbo");
  if (creditScreen) creditScreen->init();
  playTransition(3);
}

void Zorbo::createSetting() {
  GameState = "setting";
  restoreSilencedSound();
  build(*this, setting, "SettingScreen_Zorbo");
  if (setting) setting->init();
  showAtFront(setting);
}

void Zorbo::removeSettingScreen() {
  GameState = "menu";
  removeScreen(setting);
}

void Zorbo::removeCreditScreen() {
  GameState = "setting";
  removeScreen(creditScreen);
}

void Zorbo::createTutorial() {
  GameState = "play";
  restoreSilencedSound();
  build(*this, tutorial, "Tutorial_Zorbo");
  if (tutorial) tutorial->init();
  playTransition(8);
  if (soundController) {
    // The chapter's music starts from its beginning, even when it is the same track.
    soundController->stopMusic();
    soundController->stopSound(SC::SOUND_NIGHT_AMBIENT);
  }
  playLevelSound(false);
}

void Zorbo::levelSelection() {
  restoreSilencedSound();
  build(*this, levelSelectionScreen, "Selection_Zorbo");
  if (levelSelectionScreen) levelSelectionScreen->init();
  if (soundController) soundController->playMusic(SC::MUSIC_LEVELSELECTION);
  playTransition(4);
}

void Zorbo::createYouWin() {
  GameState = "play";
  clearGraphics();
  restoreSilencedSound();
  build(*this, youWin, "YouWin_Zorbo");
  playTransition(6);
  if (soundController) soundController->playMusic(SC::MUSIC_WIN);
}

void Zorbo::createYouLose() {
  GameState = "play";
  clearGraphics();
  restoreSilencedSound();
  build(*this, youLose, "YouLose_Zorbo");
  if (youLose) youLose->init();
  playTransition(7);
  if (soundController) {
    soundController->stopAllSoundEffects();
    soundController->playMusic(SC::MUSIC_LOSE);
  }
}

void Zorbo::playTransition(int n) {
  switch (n) {
    case 1:
      showAtBack(welcome);
      removeScreen(instruction);
      removeScreen(creditScreen);
      removeScreen(youWin);
      removeScreen(youLose);
      dropContainer(false);
      break;
    case 2:
      showAtBack(instruction);
      removeScreen(welcome);
      break;
    case 3:
      showAtFront(creditScreen);
      removeScreen(welcome);
      break;
    case 4:
      showAtBack(levelSelectionScreen);
      removeScreen(tutorial);
      dropContainer(false);
      removeScreen(welcome);
      break;
    case 5:
      showAtBack(container);
      removeScreen(welcome);
      removeScreen(tutorial);
      removeScreen(creditScreen);
      removeScreen(levelSelectionScreen);
      break;
    case 6:
      showAtBack(youWin);
      removeScreen(tutorial);
      dropContainer(false);
      if (youWin) youWin->init();
      break;
    case 7:
      showAtBack(youLose);
      dropContainer(true);
      break;
    case 8:
      showAtBack(tutorial);
      removeScreen(welcome);
      removeScreen(levelSelectionScreen);
      dropContainer(true);
      if (tutorial) tutorial->init();
      break;
    default:
      break;
  }
}

void Zorbo::tearDownContainer() {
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

void Zorbo::clearGraphics() {
  if (container) {
    tearDownContainer();
  } else if (welcome) {
    removeScreen(welcome);
  } else if (youLose) {
    removeScreen(youLose);
  } else if (youWin) {
    removeScreen(youWin);
  } else if (tutorial) {
    removeScreen(tutorial);
  }
}

void Zorbo::clearGraphics1() {
  tearDownContainer();
}

}  // namespace zorbo
