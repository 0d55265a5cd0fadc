/*
 * Shows the final score after a lost run and waits for play-again. init arms the listeners and
 * fills in the score; remove takes the listeners down after the welcome screen has been requested.
 */
#include "games/zorbo/screens/YouLose_Zorbo.h"

#include "games/zorbo/Zorbo.h"
#include "games/zorbo/screens/FinalScore_Zorbo.h"

namespace zorbo {

void YouLose_Zorbo::init() {
  armTaps(engine::MouseEvent::CLICK);
  if (!hasEventListener(engine::Event::ENTER_FRAME))
    addEventListener(engine::Event::ENTER_FRAME, this, &YouLose_Zorbo::onEnter, false, 0, true);
  showPointer();
  updateScore();
  // Back to 1, the level for which the tutorial shows its first page.
  Zorbo::currentLevel = 1;
}

void YouLose_Zorbo::updateScore() {
  showFinalScore(*this);
  updateStar();
}

void YouLose_Zorbo::remove() {
  disarmTaps();
  if (hasEventListener(engine::Event::ENTER_FRAME))
    removeEventListener(engine::Event::ENTER_FRAME, this, &YouLose_Zorbo::onEnter);
}

void YouLose_Zorbo::onEnter(engine::Event&) {
  showPointer();
}

void YouLose_Zorbo::onButton(const std::string& name, Zorbo& game) {
  if (name == "BtnPlayAgain") {
    game.createWelcome();
    remove();
  }
}

}  // namespace zorbo
