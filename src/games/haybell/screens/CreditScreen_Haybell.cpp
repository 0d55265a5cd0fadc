#include "games/haybell/screens/CreditScreen_Haybell.h"

#include "games/common/links/LinkSettings.h"
#include "games/haybell/Haybell.h"

namespace haybell {

void CreditScreen_Haybell::onButton(const std::string& name, Haybell& game) {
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
  }
}

}  // namespace haybell
