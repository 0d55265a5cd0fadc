#include "games/pannik/screens/Welcome_Pannik.h"

#include "games/pannik/Pannik.h"

namespace pannik {

void Welcome_Pannik::init() {
  armListeners();
  if (Pannik::soundController) Pannik::soundController->stopAllSoundEffects();
}

void Welcome_Pannik::onButton(const std::string& name, Pannik& game) {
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
  } else if (name == "funNestPlays") {
    game.playMoreGames();
  } else if (name == "btnClose") {
    game.goingToClose = true;
    game.closeGame();
  }
}

}  // namespace pannik
