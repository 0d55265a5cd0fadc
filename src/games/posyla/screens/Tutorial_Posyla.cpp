/*
 * Shows the tutorial page for the current level and starts that level when btnStart is tapped.
 */
#include "games/posyla/screens/Tutorial_Posyla.h"

#include "games/posyla/Posyla.h"

namespace posyla {

void Tutorial_Posyla::init() {
  showPointer(true);
  armListeners();
  // The level number is used directly as the frame number: level 3 shows frame 3.
  gotoAndStop(Posyla::currentLevel);
}

void Tutorial_Posyla::onButton(const std::string& name, Posyla& game) {
  if (name != "btnStart") return;
  game.startGame();
  playClick();
  remove();
}

}  // namespace posyla
