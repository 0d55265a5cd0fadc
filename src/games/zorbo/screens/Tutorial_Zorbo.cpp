/*
 * Shows the intro page that fits the current level; the start button then launches the game and
 * drops the listener.
 */
#include "games/zorbo/screens/Tutorial_Zorbo.h"

#include "games/zorbo/Zorbo.h"

namespace zorbo {

Tutorial_Zorbo::Tutorial_Zorbo() {
  addFrameScript(1, [this] { stop(); });
  gotoAndStop(1);
}

void Tutorial_Zorbo::init() {
  showPointer();
  armTaps(engine::MouseEvent::MOUSE_DOWN);
  // One page per chapter start; any other level keeps the page shown.
  switch (Zorbo::currentLevel) {
    case 1:
      gotoAndStop(1);
      break;
    case 8:
      // The map leaves this flag set when it opens the tutorial, so it is cleared here; otherwise
      // the map's search would stop at level 2 again.
      Zorbo::startLevel2 = false;
      gotoAndStop(2);
      break;
    case 9:
      Zorbo::startLevel3 = false;
      gotoAndStop(3);
      break;
    case 7:
      gotoAndStop(4);
      break;
    default:
      break;
  }
}

void Tutorial_Zorbo::remove() {
  disarmTaps();
}

void Tutorial_Zorbo::onButton(const std::string& name, Zorbo& game) {
  if (name == "btnStart") {
    game.startGame();
    remove();
  } else if (name == "funNestPlays") {
    game.mainSiteURL();
  }
}

}  // namespace zorbo
