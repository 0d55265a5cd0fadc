/*
 * Handles taps on the instruction page: back drops the listeners before asking the game for the
 * welcome screen.
 */
#include "games/zorbo/screens/Instruction_Zorbo.h"

#include "games/zorbo/Zorbo.h"

namespace zorbo {

void Instruction_Zorbo::onButton(const std::string& name, Zorbo& game) {
  if (name == "BtnBack") {
    removeListeners();
    game.createWelcome();
  } else if (name == "funNestPlays") {
    game.mainSiteURL();
  }
}

}  // namespace zorbo
