/*
 * Shows the frame whose number is the current level and waits for btnStart, which starts the game
 * and disarms this screen.
 */
#include "games/haybell/screens/Tutorial_Haybell.h"

#include "games/haybell/Haybell.h"

namespace haybell {

void Tutorial_Haybell::init() {
  showPointer(true);
  armListeners();
  gotoAndStop(Haybell::currentLevel);
}

void Tutorial_Haybell::onButton(const std::string& name, Haybell& game) {
  if (name != "btnStart") return;
  // Starting the game may let go of this screen; the reference held by downHandler keeps it alive
  // for the two calls below.
  game.startGame();
  playClick();
  remove();
}

}  // namespace haybell
