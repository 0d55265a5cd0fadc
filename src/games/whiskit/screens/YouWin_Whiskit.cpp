#include "games/whiskit/screens/YouWin_Whiskit.h"

#include "games/whiskit/Whiskit.h"
#include "games/whiskit/screens/FinalScore_Whiskit.h"

namespace whiskit {

void YouWin_Whiskit::init() {
  armTaps(engine::MouseEvent::CLICK);
  showPointer();
  updateScore();
  Whiskit::currentLevel = 1;
}

void YouWin_Whiskit::updateScore() {
  // Level 1's points are part of totalScore2, which carries them on.
  showFinalScore(*this, Whiskit::totalScore2 + Whiskit::totalScore3 + Whiskit::totalScore4 +
                            Whiskit::totalScore5);
  updateStar();
}

void YouWin_Whiskit::updateStar() {
  // The average rating stays unrounded; the display picks its nearest picture.
  Whiskit::star = Whiskit::starCount / 4.0;
  if (auto stars = child<engine::MovieClip>("mySmiley")) stars->gotoAndPlay(2);
}

void YouWin_Whiskit::remove() {
  disarmTaps();
}

void YouWin_Whiskit::onButton(const std::string& name, Whiskit& game) {
  if (name == "BtnPlayAgain") {
    game.createWelcome();
    click();
    remove();
  } else if (name == "BtnMoreGame") {
    click();
  }
}

}  // namespace whiskit
