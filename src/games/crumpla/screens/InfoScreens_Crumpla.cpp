/*
 * Handles taps on the instruction and credits screens: the credits screen tries its own link
 * buttons first and passes any other name down to the shared back-button handler.
 */
#include "games/crumpla/screens/InfoScreens_Crumpla.h"

#include "games/common/links/LinkSettings.h"
#include "games/common/links/OpenPage.h"
#include "games/crumpla/Crumpla.h"

namespace crumpla {

void InfoScreen_Crumpla::init() {
  armPointer();
}

void InfoScreen_Crumpla::removeListeners() {
  disarmPointer();
}

void InfoScreen_Crumpla::onButton(const std::string& name) {
  if (name != "BtnBack") return;
  Crumpla* doc = document();
  if (!doc) return;
  // Comes after the null check, so a screen without a document keeps its listeners and its back
  // button can be tapped again.
  removeListeners();
  doc->createWelcome();
  playClick();
}

void CreditScreen_Crumpla::onButton(const std::string& name) {
  using common::links::LinkSettings;
  if (name == "ourURL")
    links().openSiteURL();
  else if (name == "btnRAZUrl")
    common::links::openPage(LinkSettings::kRAZHome, "CreditScreen_Crumpla.btnRAZUrl", this);
  else if (name == "btnFNPUrl")
    common::links::openPage(LinkSettings::kFNPHome, "CreditScreen_Crumpla.btnFNPUrl", this);
  else
    InfoScreen_Crumpla::onButton(name);
}

}  // namespace crumpla
