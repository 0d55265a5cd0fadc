// Level progression: starting levels, moving from level to level, and the
// music of every level.

#include "engine/code/Domain.h"
#include "games/whiskit/Container_Whiskit.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/sound/SoundController_Whiskit.h"

namespace whiskit {

namespace {
using SC = SoundController_Whiskit;
}  // namespace

void Whiskit::buildContainer() {
  if (domain()) container = domain()->create<Container_Whiskit>("Container_Whiskit");
  if (container) container->init();
}

void Whiskit::startLevel() {
  GameState = "game";
  clearGraphics();
  restoreSilencedSound();
  buildContainer();
  playTransition(5);
  // Level 2 follows level 1 without an intro, so its music starts here.
  if (currentLevel == 2 && soundController) soundController->playMusic(SC::MUSIC_INGAME1);
  if (isReplayCalled) {
    playLevelMusic();
    isReplayCalled = false;
  }
}

void Whiskit::startGame() {
  if (currentLevel <= 1) {
    startLevel();
  } else {
    nextLevel();
  }
}

void Whiskit::nextLevel() {
  if (currentLevel <= maxLevel) {
    startLevel();
  } else {
    createYouWin();
  }
}

void Whiskit::resetScore() {
  finalScore = 0;
  totalScore = 0;
  totalScore1 = totalScore2 = totalScore3 = totalScore4 = totalScore5 = 0;
  levelScore1 = levelScore2 = levelScore3 = levelScore4 = levelScore5 = 0;
  bonusScore1 = bonusScore2 = bonusScore3 = bonusScore4 = bonusScore5 = 0;
  star = 0;
  starCount = 0;
}

void Whiskit::resetAll() {
  currentLevel = 1;
  Paused = false;
  isLevelUp = false;
  goingToClose = false;
  musicOff = false;
  soundOff = false;
  if (soundController) soundController->stopMusic();
}

void Whiskit::playLevelMusic() {
  if (!soundController) return;
  switch (currentLevel) {
    case 1:
    case 5:
      soundController->playMusic(SC::MUSIC_INGAME4);
      break;
    case 2:
      soundController->playMusic(SC::MUSIC_INGAME1);
      break;
    case 3:
      soundController->playMusic(SC::MUSIC_INGAME2);
      break;
    case 4:
      soundController->playMusic(SC::MUSIC_INGAME3);
      break;
    default:
      break;
  }
}

}  // namespace whiskit
