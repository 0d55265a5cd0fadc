#include "games/haybell/screens/ResultScreen_Haybell.h"

#include <cmath>

#include "engine/display/TextField.h"
#include "games/haybell/Haybell.h"

namespace haybell {

int winFaceFrame(int starCount, int levels, double& star) {
  star = std::ceil(static_cast<double>(starCount) / levels);
  if (star == 1) return 1;
  if (star == 2) return 2;
  return 3;
}

void ResultScreen_Haybell::init() {
  armListeners();
  showPointer(true);
  updateScore();
  Haybell::currentLevel = 1;
  if (Haybell::soundController) Haybell::soundController->stopAllSoundEffects();
}

void ResultScreen_Haybell::updateScore() {
  if (auto field = child<engine::TextField>("finalScore")) {
    scores = static_cast<int>(Haybell::totalScore1 + Haybell::totalScore2 + Haybell::totalScore3);
    field->setText(std::to_string(scores));
  }
  updateStar();
}

void ResultScreen_Haybell::showFace(int frame) {
  if (auto face = child<engine::MovieClip>("mySmiley")) face->gotoAndStop(frame);
}

void ResultScreen_Haybell::onButton(const std::string& name, Haybell& game) {
  if (name == "BtnPlayAgain") {
    game.createWelcome();
    playClick();
    remove();
  } else if (name == "BtnMoreGame") {
    game.playMoreGames();
    playClick();
  } else if (name == "btnClose") {
    game.goingToClose = true;
    game.closeGame();
  }
}

}  // namespace haybell
