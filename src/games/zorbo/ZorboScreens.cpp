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

}  // namespace

// Puts the shared score, bar, time and scene steps back to their starting values, but leaves
// currentLevel and the sound switches as they are.
void Zorbo::beforeWelcome() {
  commonGameScore = 0;
  commonBar = 1;
  commonTime = 0;
  currentStep1Level = currentStep3Level = currentStep4Level = 1;
  currentStep5Level = currentStep6Level = currentStep7Level = 1;
  // The bedroom starts at 2 here, while resetState() sets 3; on level 9 playLevelSound() turns 2
  // into the night music and 3 into the bathroom music.
  currentBedroomLevel = 2;
  isTV = false;
  isTV1 = false;
}

void Zorbo::tutorialSound() {
  if (soundController) {
    // The chapter's music starts from its beginning, even when it is the same track.
    soundController->stopMusic();
    // Levels 6 and 7 start this ambient again through playLevelSound(); on other levels it stays
    // silent.
    soundController->stopSound(SC::SOUND_NIGHT_AMBIENT);
  }
  // Passing false lets level 1 start its music even when isTV1 is set.
  playLevelSound(false);
}

void Zorbo::levelSelection() {
  restoreSilencedSound();
  build(levelSelectionScreen, "Selection");
  // The screen is built and initialised before transition 4 shows it, since that transition does
  // neither.
  if (levelSelectionScreen) levelSelectionScreen->init();
  if (soundController) soundController->playMusic(SC::MUSIC_LEVELSELECTION);
  playTransition(4);
}

// Brings in the target screen first and then removes what it replaces. It builds nothing, so the
// caller must have created the screen beforehand. A number outside 1 to 8 changes nothing.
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
      showLevelScreen();
      removeScreen(levelSelectionScreen);
      break;
    case 6:
      showAtBack(youWin);
      removeScreen(tutorial);
      dropContainer(false);
      // Initialised once it is shown and the level's container has been dropped, unlike the
      // selection screen, which levelSelection() initialises before its transition.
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

void Zorbo::clearGraphics1() {
  tearDownContainer();
}

}  // namespace zorbo
