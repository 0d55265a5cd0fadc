/*
 * Leaves the instructions for the welcome screen when BtnBack is tapped and ignores other buttons.
 */
#include "games/posyla/screens/Instruction_Posyla.h"

#include "games/posyla/Posyla.h"

namespace posyla {

void Instruction_Posyla::onButton(const std::string& name, Posyla& game) {
  if (name != "BtnBack") return;
  removeListeners();
  game.createWelcome();
  playClick();
}

}  // namespace posyla
