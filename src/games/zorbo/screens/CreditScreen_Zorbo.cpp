/*
 * Turns button names on the credits into the way back to the welcome screen or one of three web
 * pages from LinkPages_Zorbo; other names do nothing.
 */
#include "games/zorbo/screens/CreditScreen_Zorbo.h"

#include "games/common/links/OpenPage.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/screens/LinkPages_Zorbo.h"

namespace zorbo {

void CreditScreen_Zorbo::onButton(const std::string& name, Zorbo& game) {
  if (name == "BtnBack") {
    // Listeners go first, before the welcome screen is created.
    removeListeners();
    game.createWelcome();
  } else if (name == "ourURL") {
    common::links::openPage(LinkPages_Zorbo::companySite, "CreditScreen_Zorbo " + name);
  } else if (name == "btnFNPUrl") {
    common::links::openPage(LinkPages_Zorbo::fnpHome, "CreditScreen_Zorbo " + name);
  } else if (name == "btnRAZUrl") {
    common::links::openPage(LinkPages_Zorbo::razHome, "CreditScreen_Zorbo " + name);
  }
}

}  // namespace zorbo
