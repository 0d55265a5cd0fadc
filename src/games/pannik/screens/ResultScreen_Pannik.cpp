#include "games/pannik/screens/ResultScreen_Pannik.h"

#include <cmath>

#include "engine/display/TextField.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/screens/URLHandler.h"

namespace pannik {

int winFaceFrame(int starCount, int levels, double& star) {
  star = std::ceil(static_cast<double>(starCount) / levels);
  if (star == 1) return 1;
  if (star == 2) return 2;
  return 3;
}

void ResultScreen_Pannik::init() {
  armListeners();
  showPointer(true);
  updateScore();
  Pannik::currentLevel = 1;
  if (Pannik::soundController) Pannik::soundController->stopAllSoundEffects();
}

void ResultScreen_Pannik::updateScore() {
  if (auto field = child<engine::TextField>("finalScore")) {
    scores = static_cast<int>(Pannik::totalScore1 + Pannik::totalScore2 + Pannik::totalScore3 +
                              Pannik::totalScore4);
    field->setText(std::to_string(scores));
  }
  updateStar();
}

void ResultScreen_Pannik::showFace(int frame) {
  if (auto face = child<engine::MovieClip>("mySmiley")) face->gotoAndStop(frame);
}

void ResultScreen_Pannik::onButton(const std::string& name, Pannik& game) {
  if (name == "BtnPlayAgain") {
    game.createWelcome();
    playClick();
    remove();
  } else if (name == "BtnMoreGame") {
    playClick();
  } else if (name == "BtnAddGame") {
    game.addMoreGames();
    playClick();
  } else if (name == "funNestPlays") {
    game.playMoreGames();
  } else if (name == "button_FB") {
    if (won_) openPage(common::links::LinkSettings::kFNPFacebook);
  } else if (name == "btnGame1") {
    openPage(PannikLinkSettings::kGame1Page);
  } else if (name == "btnGame2") {
    openPage(PannikLinkSettings::kGame2Page);
  } else if (name == "btnClose") {
    game.goingToClose = true;
    game.closeGame();
  }
}

}  // namespace pannik
