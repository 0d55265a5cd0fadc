#include "games/pannik/screens/Instruction_Pannik.h"

#include "games/common/links/LinkSettings.h"
#include "games/pannik/Pannik.h"

namespace pannik {

void Instruction_Pannik::onButton(const std::string& name, Pannik& game) {
  if (name == "BtnBack") {
    removeListeners();
    game.createWelcome();
    playClick();
  } else if (name == "funNestPlays") {
    game.playMoreGames();
  } else if (name == "button_FB") {
    openPage(common::links::LinkSettings::kFNPFacebook);
  }
}

}  // namespace pannik
