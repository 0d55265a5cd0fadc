/*
 * A tap on BtnBack takes the listeners off, has the game create the welcome screen and plays the
 * click; other names do nothing.
 */
#include "games/haybell/screens/Instruction_Haybell.h"

#include "games/haybell/Haybell.h"

namespace haybell {

void Instruction_Haybell::onButton(const std::string& name, Haybell& game) {
  if (name != "BtnBack") return;
  removeListeners();
  game.createWelcome();
  playClick();
}

}  // namespace haybell
