/*
 * Gives the shared back screen two page buttons, each paired with the link it opens, and handles
 * the one button left over, which asks the game for its site. Names it does not know are ignored.
 */
#include "games/haybell/screens/CreditScreen_Haybell.h"

#include "games/common/links/LinkSettings.h"
#include "games/haybell/Haybell.h"

// The one place where the shared screen is built for this game; the header's extern declaration
// relies on it at link time.
template class common::screens::BackScreen<haybell::Haybell>;

namespace haybell {

namespace {
using common::links::LinkSettings;
constexpr common::screens::PageButton kPages[] = {{"btnUrl", LinkSettings::kFNPHome},
                                                  {"btnUrl1", LinkSettings::kRAZHome}};
}  // namespace

CreditScreen_Haybell::CreditScreen_Haybell() : BackScreen(kPages) {}

void CreditScreen_Haybell::onOtherButton(const std::string& name, Haybell& game) {
  if (name == "ourURL") game.siteURL();
}

}  // namespace haybell
