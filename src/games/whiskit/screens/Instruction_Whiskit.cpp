/*
 * On BtnBack, detaches the listeners and has the game create the welcome screen; other names are
 * ignored.
 */
#include "games/whiskit/screens/Instruction_Whiskit.h"

#include "games/whiskit/Whiskit.h"

namespace whiskit {

void Instruction_Whiskit::onButton(const std::string& name, Whiskit& game) {
  if (name != "BtnBack") return;
  removeListeners();
  game.createWelcome();
  click();
}

}  // namespace whiskit
