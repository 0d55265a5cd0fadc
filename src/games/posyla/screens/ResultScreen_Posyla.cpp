#include "games/posyla/screens/ResultScreen_Posyla.h"

#include <cmath>

#include "engine/display/TextField.h"
#include "games/posyla/Posyla.h"

namespace posyla {

int winFaceFrame(int starCount, int levels, double& star) {
  star = std::ceil(static_cast<double>(starCount) / levels);
  if (star == 1) return 1;
  if (star == 2) return 2;
  return 3;
}

void ResultScreen_Posyla::init() {
  armListeners();
  showPointer(true);
  updateScore();
  Posyla::currentLevel = 1;
  if (Posyla::soundController) Posyla::soundController->stopAllSoundEffects();
}

void ResultScreen_Posyla::updateScore() {
  if (auto field = child<engine::TextField>("finalScore")) {
    scores = static_cast<int>(Posyla::totalScore1 + Posyla::totalScore2 + Posyla::totalScore3 +
                              Posyla::totalScore4);
    field->setText(std::to_string(scores));
  }
  updateStar();
}

void ResultScreen_Posyla::showFace(int frame) {
  if (auto face = child<engine::MovieClip>("mySmiley")) face->gotoAndStop(frame);
}

void ResultScreen_Posyla::onButton(const std::string& name, Posyla& game) {
  if (name == "BtnPlayAgain") {
    game.createWelcome();
    playClick();
    remove();
  } else if (name == "BtnMoreGame") {
    playClick();
  } else if (name == "btnClose") {
    game.goingToClose = true;
    game.closeGame();
  }
}

}  // namespace posyla
