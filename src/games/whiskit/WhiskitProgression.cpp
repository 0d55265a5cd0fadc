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

void Whiskit::levelShown() {
  if (currentLevel == 2 && soundController) soundController->playMusic(SC::MUSIC_INGAME1);
}

void Whiskit::startGame() {
  if (currentLevel <= 1) {
    startLevel();
  } else {
    nextLevel();
  }
}

void Whiskit::playLevelSound() {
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
