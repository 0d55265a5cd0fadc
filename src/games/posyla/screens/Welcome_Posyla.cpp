#include "games/posyla/screens/Welcome_Posyla.h"

#include "games/posyla/Posyla.h"

namespace posyla {

void Welcome_Posyla::remove() {
  disarmListeners();
  if (auto baby = child<engine::MovieClip>("animBaby")) baby->gotoAndStop(1);
  if (Posyla::soundController)
    Posyla::soundController->stopSound(SoundController_Posyla::SOUND_LAUGH);
}

void Welcome_Posyla::onButton(const std::string& name, Posyla& game) {
  if (name == "BtnPlay") {
    remove();
    game.createTutorial();
    playClick();
  } else if (name == "BtnInstruction") {
    remove();
    game.createInstruction();
    playClick();
  } else if (name == "BtnCredit") {
    remove();
    game.createCreditScreen();
    playClick();
  } else if (name == "BtnMoreGame") {
    playClick();
  } else if (name == "btnClose") {
    game.goingToClose = true;
    game.closeGame();
  }
}

}  // namespace posyla
