/*
 * Uses the level number directly as the frame number, so level 3 shows frame 3, and disarms itself
 * once started.
 */
#include "games/pannik/screens/Tutorial_Pannik.h"

#include "games/pannik/Pannik.h"

namespace pannik {

void Tutorial_Pannik::init() {
  showPointer(true);
  armListeners();
  gotoAndStop(Pannik::currentLevel);
}

void Tutorial_Pannik::onButton(const std::string& name, Pannik& game) {
  if (name != "btnStart") return;
  game.startGame();
  playClick();
  remove();
}

}  // namespace pannik
