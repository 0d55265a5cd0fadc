// Level progression and level music: levels set currentLevel themselves and
// call the screen and start operations directly.
#include "engine/code/Domain.h"
#include "engine/runtime/Runtime.h"
#include "games/common/levels/LevelEntry.h"
#include "games/crumpla/Container_Crumpla.h"
#include "games/crumpla/Crumpla.h"
#include "games/crumpla/HostHooks.h"
#include "games/crumpla/levels/machinery/LevelParams.h"

namespace crumpla {

void Crumpla::startGame() {
  if (currentLevel <= 1) {
    resetScore();
    startLevel();
  } else {
    nextLevel();
  }
}

void Crumpla::nextLevel() {
  if (currentLevel <= maxLevel)
    startLevel();
  else
    createYouWin();
}

void Crumpla::startLevel() {
  clearGraphics();
  const std::shared_ptr<engine::Domain>& space =
      domain() ? domain() : engine::Runtime::current().rootDomain();
  container = space->create<Container_Crumpla>("Container_Crumpla", this);
  container->init();
  playTransition(5);
  restoreSilencedSound();
}

// No level of this game calls it; it reports to a host that tracks screens.
void Crumpla::endLevel(int n) {
  std::string screen;
  if (n == 0) {
    createYouLose();
    screen = "GameLose";
  } else if (currentLevel < maxLevel) {
    ++currentLevel;
    createTutorial();
    screen = std::to_string(currentLevel);
  } else {
    createYouWin();
    screen = "GameWin";
  }
  if (parent() && parent()->asMovieClip())
    if (auto* host = dynamic_cast<ScreenTrackingHost*>(parent())) host->trackScreen(screen);
}

void Crumpla::resetScore() {
  finalScore = 0;
  totalScore = 0;
  totalScore1 = totalScore2 = totalScore3 = totalScore4 = 0;
  levelScore1 = levelScore2 = levelScore3 = levelScore4 = 0;
  bonusScore1 = bonusScore2 = bonusScore3 = bonusScore4 = 0;
  star = 0;
  starCount = 0;
}

// The level's music starts with its tutorial and goes on into the level.
void Crumpla::playLevelMusic() {
  if (!soundController) return;
  if (const auto* row = common::levels::levelRow(machinery::kLevelParams, currentLevel))
    soundController->playMusic(row->music);
}

}  // namespace crumpla
