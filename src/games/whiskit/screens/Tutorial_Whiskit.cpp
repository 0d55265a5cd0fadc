/*
 * Shows the intro page of the current level and, on btnStart, starts the game and drops the tap
 * listener.
 */
#include "games/whiskit/screens/Tutorial_Whiskit.h"

#include "games/whiskit/Whiskit.h"

namespace whiskit {

void Tutorial_Whiskit::init() {
  showPointer();
  armTaps(engine::MouseEvent::CLICK);
  // Frames count from 1; a level without a page leaves the frame alone.
  if (Whiskit::currentLevel >= 1 && Whiskit::currentLevel <= totalFrames())
    gotoAndStop(Whiskit::currentLevel);
}

void Tutorial_Whiskit::remove() {
  disarmTaps();
}

void Tutorial_Whiskit::onButton(const std::string& name, Whiskit& game) {
  if (name != "btnStart") return;
  game.startGame();
  click();
  remove();
}

}  // namespace whiskit
