// Level progression: starting levels, moving from level to level, and the
// music of every level.

#include "engine/code/Domain.h"
#include "games/common/levels/LevelEntry.h"
#include "games/whiskit/Container_Whiskit.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/levels/machinery/LevelParams.h"
#include "games/whiskit/sound/SoundController_Whiskit.h"

namespace whiskit {

void Whiskit::levelShown() {
  if (currentLevel == 2 && soundController)
    soundController->playMusic(machinery::kLevel2Params.music);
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
  if (const auto* row = common::levels::levelRow(machinery::kLevelParams, currentLevel))
    soundController->playMusic(row->music);
}

}  // namespace whiskit
