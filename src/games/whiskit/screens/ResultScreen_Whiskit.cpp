/*
 * Drives what the end screens have in common: init() arms the taps and shows the score and rating,
 * and play again creates the welcome screen before this one drops its tap listener.
 */
#include "games/whiskit/screens/ResultScreen_Whiskit.h"

#include "games/whiskit/Whiskit.h"
#include "games/whiskit/screens/FinalScore_Whiskit.h"

namespace whiskit {

void ResultScreen_Whiskit::init() {
  armTaps(engine::MouseEvent::CLICK);
  showPointer();
  updateScore();
  Whiskit::currentLevel = 1;
}

void ResultScreen_Whiskit::updateScore() {
  showFinalScore(*this, finalScore());
  updateStar();
}

void ResultScreen_Whiskit::remove() {
  disarmTaps();
}

void ResultScreen_Whiskit::onButton(const std::string& name, Whiskit& game) {
  if (name == "BtnPlayAgain") {
    game.createWelcome();
    click();
    remove();
  } else if (name == "BtnMoreGame") {
    click();
  }
}

}  // namespace whiskit
