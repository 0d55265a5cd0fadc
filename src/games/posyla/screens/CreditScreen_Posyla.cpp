#include "games/posyla/screens/CreditScreen_Posyla.h"

#include "games/common/links/LinkSettings.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/screens/URLHandler.h"

namespace posyla {

void CreditScreen_Posyla::onButton(const std::string& name, Posyla& game) {
  using common::links::LinkSettings;
  if (name == "BtnBack") {
    removeListeners();
    game.createWelcome();
    playClick();
  } else if (name == "ourURL") {
    URLHandler::openSiteURL();
  } else if (name == "btnFNPUrl") {
    openPage(LinkSettings::kFNPHome);
  } else if (name == "btnRAZUrl") {
    openPage(LinkSettings::kRAZHome);
  }
  // btnUrl is drawn here but has no action.
}

}  // namespace posyla
