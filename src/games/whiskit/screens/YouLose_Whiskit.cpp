#include "games/whiskit/screens/YouLose_Whiskit.h"

#include "games/whiskit/Whiskit.h"
#include "games/whiskit/screens/FinalScore_Whiskit.h"

namespace whiskit {

void YouLose_Whiskit::init() {
  armTaps(engine::MouseEvent::CLICK);
  showPointer();
  updateScore();
  Whiskit::currentLevel = 1;
}

void YouLose_Whiskit::updateScore() {
  // A run can end in level 2, so its own points count instead of totalScore2.
  showFinalScore(*this, Whiskit::totalScore1 + Whiskit::levelScore2 + Whiskit::totalScore3 +
                            Whiskit::totalScore4 + Whiskit::totalScore5);
  updateStar();
}

void YouLose_Whiskit::remove() {
  disarmTaps();
}

void YouLose_Whiskit::onButton(const std::string& name, Whiskit& game) {
  if (name == "BtnPlayAgain") {
    game.createWelcome();
    click();
    remove();
  } else if (name == "BtnMoreGame") {
    click();
  }
}

}  // namespace whiskit
