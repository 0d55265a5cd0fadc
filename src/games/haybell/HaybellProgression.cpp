// Level progression: a level reports its end through endLevel and the
// document class chooses the next screen; the level music starts with each
// level's tutorial and goes on into the level.

#include "engine/code/Domain.h"
#include "games/haybell/Container_Haybell.h"
#include "games/haybell/Haybell.h"
#include "games/haybell/HostHooks.h"

namespace haybell {

namespace {
using SC = SoundController_Haybell;

// Tells a host clip that offers it which screen follows a level's end.
void trackScreen(Haybell& game, const std::string& screen) {
  auto* host = dynamic_cast<engine::MovieClip*>(game.parent());
  if (auto* tracker = dynamic_cast<ScreenTrackingHost*>(host)) tracker->trackScreen(screen);
}
}  // namespace

void Haybell::startGame() {
  startLevel();
}

void Haybell::startLevel() {
  clearGraphics();
  // The container builds the level for currentLevel before it is shown.
  auto fresh = domain()->create<Container_Haybell>("Container_Haybell", this);
  container = fresh;
  fresh->init();
  playTransition(5);
}

void Haybell::endLevel(int n) {
  if (n == 0) {
    createYouLose();
    trackScreen(*this, "GameLose");
  } else if (currentLevel < maxLevel) {
    ++currentLevel;
    createTutorial();
    trackScreen(*this, std::to_string(currentLevel));
  } else {
    createYouWin();
    trackScreen(*this, "GameWin");
  }
}

void Haybell::decideSound() {
  switch (currentLevel) {
    case 1:
      soundController->playMusic(SC::MUSIC_INGAME1);
      break;
    case 2:
      soundController->playMusic(SC::MUSIC_INGAME2);
      break;
    case 3:
      soundController->playMusic(SC::MUSIC_INGAME3);
      break;
    default:
      break;
  }
}

void Haybell::resetScore() {
  totalScore = levelScore = bonusScore = 0;
  totalScore1 = totalScore2 = totalScore3 = 0;
  levelScore1 = levelScore2 = levelScore3 = 0;
  bonusScore1 = bonusScore2 = bonusScore3 = 0;
  starCount = 0;
  star = 0;
}

}  // namespace haybell
