#include "games/whiskit/screens/Welcome_Whiskit.h"

#include "games/whiskit/Whiskit.h"

namespace whiskit {

void Welcome_Whiskit::onButton(const std::string& name, Whiskit& game) {
  if (name == "BtnPlay") {
    remove();
    game.createTutorial();
    click();
  } else if (name == "BtnInstruction") {
    remove();
    game.createInstruction();
    click();
  } else if (name == "BtnCredit") {
    remove();
    game.createCreditScreen();
    click();
  } else if (name == "BtnSetting") {
    game.createSetting();
    click();
  } else if (name == "BtnMoreGame" || name == "BtnAddGame") {
    click();
  } else if (name == "BtnClose") {
    game.goingToClose = true;
    game.closeGame();
  }
  // The link clips (store, Facebook and portal buttons) act on their own taps.
}

}  // namespace whiskit
