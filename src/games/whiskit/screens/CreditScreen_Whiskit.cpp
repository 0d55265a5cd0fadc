/*
 * Answers the credits screen's buttons by name: back removes the screen, the others open a page
 * and leave the screen up, and an unknown name does nothing.
 */
#include "games/whiskit/screens/CreditScreen_Whiskit.h"

#include "games/common/links/OpenPage.h"
#include "games/whiskit/URLHandler.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/screens/LinkPages_Whiskit.h"

namespace whiskit {

void CreditScreen_Whiskit::onButton(const std::string& name, Whiskit& game) {
  if (name == "BtnBack") {
    // The listeners go before the screen does, so it answers no taps while being removed.
    removeListeners();
    game.removeCreditScreen();
    click();
  } else if (name == "ourURL") {
    URLHandler::openSiteURL();
  } else if (name == "btnRAZUrl") {
    common::links::openPage(LinkPages_Whiskit::razHome, "CreditScreen_Whiskit " + name);
  } else if (name == "btnFNPUrl") {
    common::links::openPage(LinkPages_Whiskit::fnpHome, "CreditScreen_Whiskit " + name);
  }
}

}  // namespace whiskit
