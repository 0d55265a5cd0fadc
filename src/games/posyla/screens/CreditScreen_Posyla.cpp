/*
 * Gives the shared back screen its table of portal buttons and handles the site link separately,
 * in the hook for other buttons.
 */
#include "games/posyla/screens/CreditScreen_Posyla.h"

#include "games/common/links/LinkSettings.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/screens/URLHandler.h"

// The single instantiation behind the extern template declarations in this screen's header and the
// instruction screen's.
template class common::screens::BackScreen<posyla::Posyla>;

namespace posyla {

namespace {
using common::links::LinkSettings;
constexpr common::screens::PageButton kPages[] = {{"btnFNPUrl", LinkSettings::kFNPHome},
                                                  {"btnRAZUrl", LinkSettings::kRAZHome}};
}  // namespace

CreditScreen_Posyla::CreditScreen_Posyla() : BackScreen(kPages) {}

// btnUrl is drawn here but has no action.
void CreditScreen_Posyla::onOtherButton(const std::string& name, Posyla&) {
  // Names other than ourURL fall through without any effect.
  if (name == "ourURL") URLHandler::openSiteURL();
}

}  // namespace posyla
