/*
 * Opens the two portal pages from a table given to the base, and passes the site and more-games
 * buttons on to the document class by instance name.
 */
#include "games/pannik/screens/CreditScreen_Pannik.h"

#include "games/common/links/LinkSettings.h"
#include "games/pannik/Pannik.h"

// Supplies the single instantiation promised by the header's extern declaration;
// Instruction_Pannik links against it too.
template class common::screens::BackScreen<pannik::Pannik>;

namespace pannik {

namespace {
using common::links::LinkSettings;
constexpr common::screens::PageButton kPages[] = {{"btnUrl", LinkSettings::kFNPHome},
                                                  {"btnUrl1", LinkSettings::kRAZHome}};
}  // namespace

CreditScreen_Pannik::CreditScreen_Pannik() : BackScreen(kPages) {}

// button_FB is drawn here but has no action.
void CreditScreen_Pannik::onOtherButton(const std::string& name, Pannik& game) {
  if (name == "ourURL") {
    game.siteURL();
  } else if (name == "funNestPlays") {
    game.playMoreGames();
  }
}

}  // namespace pannik
