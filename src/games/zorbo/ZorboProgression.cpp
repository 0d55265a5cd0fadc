// Level progression: starting levels, moving from scene to scene, and the
// music and background sound of every level.

#include "engine/code/Domain.h"
#include "games/zorbo/Container_Zorbo.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

namespace {
using SC = SoundController_Zorbo;
}  // namespace

// Starts from the current level: at 1 or below the score is reset and the level started, above
// that nextLevel() takes over. The level's sound comes last in both cases.
void Zorbo::startGame() {
  if (currentLevel <= 1) {
    resetScore();
    startLevel();
  } else {
    nextLevel();
  }
  if (soundController) {
    // Both ambients must stop before playLevelSound(), which starts one of them again on levels 4,
    // 6 and 7. Stopped afterwards, the new level would lose its background.
    soundController->stopSound(SC::SOUND_NIGHT_AMBIENT);
    soundController->stopSound(SC::SOUND_PLANET_AMBIENT);
  }
  playLevelSound(true);
}

// The scene is replaced without a screen transition.
void Zorbo::callLevel6() {
  clearGraphics();
  restoreSilencedSound();
  buildContainer();
  showAtBack(container);
  // On other levels the rebuilt scene starts no sound here.
  if (currentLevel == 6 || currentLevel == 7) playLevelSound(false);
}

// The same rebuild serves both levels, because currentLevel decides which sound playLevelSound()
// picks.
void Zorbo::callLevel7() {
  callLevel6();
}

// Chooses by currentLevel and then, on levels 5, 6, 7 and 9, by that level's own step. honourTV1
// matters on level 1 alone: when true, a set isTV1 keeps the level's music from being started.
void Zorbo::playLevelSound(bool honourTV1) {
  auto& sc = soundController;
  if (!sc) return;
  switch (currentLevel) {
    case 1:
      if (!honourTV1 || !isTV1) sc->playMusic(SC::MUSIC_LEVEL1);
      break;
    case 2:
      sc->playSound(SC::SOUND_SANTA_TV);
      break;
    case 3:
      sc->playMusic(SC::MUSIC_LEVEL1_SCR2);
      break;
    case 4:
      sc->playSound(SC::SOUND_PLANET_AMBIENT);
      sc->playMusic(SC::MUSIC_WELCOME);
      break;
    case 5:
      sc->playMusic(currentStep5Level == 4 ? SC::MUSIC_WELCOME : SC::MUSIC_SPACESHIP);
      break;
    case 6:
      sc->playSound(SC::SOUND_NIGHT_AMBIENT);
      if (currentStep6Level == 1) {
        // afterResume() may have left this track at 10 while isTV1 was set, so it is raised to 80
        // before it plays here, unless music is off.
        if (!musicOff && sc->musics.size() > SC::MUSIC_LEVEL1 && sc->musics[SC::MUSIC_LEVEL1])
          sc->musics[SC::MUSIC_LEVEL1]->setVolume(80);
        sc->playMusic(SC::MUSIC_LEVEL1);
      } else if (currentStep6Level == 2) {
        sc->playMusic(SC::MUSIC_JOINT);
      } else {
        sc->playMusic(SC::MUSIC_SPACESHIP);
      }
      break;
    case 7:
      sc->playSound(SC::SOUND_NIGHT_AMBIENT);
      sc->playMusic(currentStep7Level == 1 ? SC::MUSIC_LEVEL1_SCR2 : SC::MUSIC_JOINT);
      break;
    case 8:
      sc->playMusic(SC::MUSIC_LIVINGROOM);
      break;
    case 9:
      // Step 1 matches no branch, so it starts no music.
      if (currentBedroomLevel == 2) {
        sc->playMusic(SC::MUSIC_NIGHT);
      } else if (currentBedroomLevel == 3) {
        sc->playMusic(SC::MUSIC_BATHROOM);
      } else if (currentBedroomLevel == 4) {
        sc->playMusic(SC::MUSIC_SPACESHIP);
      }
      break;
    case 10:
      sc->playMusic(SC::MUSIC_KITCHEN);
      break;
    case 11:
      sc->playMusic(SC::MUSIC_BATHROOM);
      break;
    default:
      break;
  }
}

}  // namespace zorbo
