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

// Taking a null holder lets lookups chain: when "animbaby" is missing, asking it for "inbaby"
// gives null instead of failing.
std::shared_ptr<engine::MovieClip> clipIn(const engine::DisplayObjectContainer* holder,
                                          const char* name) {
  return holder ? holder->child<engine::MovieClip>(name) : nullptr;
}

void rewind(const std::shared_ptr<engine::MovieClip>& clip) {
  if (clip) clip->gotoAndStop(1);
}
}  // namespace

// Does nothing unless the win screen is on show, so callers run it before removeScreen(youWin).
// The outer clips go back to frame 1 first, then the clips inside them.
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

// `innerClipToo` decides whether "inbaby" is rewound as well: transition 1 asks for it, while
// clearGraphics1 leaves that clip on its frame.
void Whiskit::rewindLoseScreen(bool innerClipToo) {
  if (!youLose || !isShown(youLose.get())) return;
  auto baby = clipIn(youLose.get(), "animbaby");
  rewind(baby);
  if (innerClipToo) rewind(clipIn(baby.get(), "inbaby"));
}

// Undoes a pause in order: the screen comes off, the still picture is detached and released, and
// the sound comes back.
void Whiskit::clearPauseScreen() {
  if (pauseScreen && isShown(pauseScreen.get())) removeChild(pauseScreen.get());
  if (pausedBmp) {
    // The picture is detached only while the pause screen is still its parent; the reference is
    // dropped either way.
    if (pauseScreen && pausedBmp->parent() == pauseScreen.get())
      pauseScreen->removeChild(pausedBmp.get());
    pausedBmp.reset();
  }
  // Cleared before the sound controller is checked, so the flag resets even when there is no
  // sound. A muted channel is left alone; the others go back to 80.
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

// youWin must exist here: the clip lookups accept null, but init() is called on it directly.
void Whiskit::preparingWinScreen() {
  auto baby = clipIn(youWin.get(), "animbaby");
  auto mom = clipIn(youWin.get(), "animmom");
  if (baby) baby->gotoAndStop(1);
  if (mom) mom->gotoAndStop(1);
  // The outer clips stand still on frame 1 while the inner ones play from frame 2.
  if (auto inner = clipIn(baby.get(), "inbaby")) inner->gotoAndPlay(2);
  if (auto inner = clipIn(mom.get(), "inmom")) inner->gotoAndPlay(2);
  youWin->init();
}

void Whiskit::preparingLoseScreen() {
  auto baby = clipIn(youLose.get(), "animbaby");
  if (baby) baby->gotoAndStop(1);
  if (auto inner = clipIn(baby.get(), "inbaby")) inner->gotoAndPlay(2);
}

// The new screen is put up before the old ones are removed. Numbers outside 1 to 7 change nothing.
void Whiskit::playTransition(int n) {
  switch (n) {
    case 1:
      showAtFront(welcome);
      removeScreen(instruction);
      removeScreen(creditScreen);
      // Rewinding has to come before the removal, because the rewind skips a screen that is no
      // longer shown.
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
      showLevelScreen();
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

// Takes down only the first thing found, in the order container, lose, win, pause. With a
// container and a pause screen both set, only the container goes in this call. The test is whether
// the pointer is set, not whether the screen is shown.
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
