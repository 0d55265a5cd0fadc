#include "games/pannik/screens/CreditScreen_Pannik.h"

#include "games/common/links/LinkSettings.h"
#include "games/pannik/Pannik.h"

namespace pannik {

void CreditScreen_Pannik::onButton(const std::string& name, Pannik& game) {
  using common::links::LinkSettings;
  if (name == "BtnBack") {
    removeListeners();
    game.createWelcome();
    playClick();
  } else if (name == "ourURL") {
    game.siteURL();
  } else if (name == "btnUrl") {
    openPage(LinkSettings::kFNPHome);
  } else if (name == "btnUrl1") {
    openPage(LinkSettings::kRAZHome);
  } else if (name == "funNestPlays") {
    game.playMoreGames();
  }
  // button_FB is drawn here but has no action.
}

}  // namespace pannik
