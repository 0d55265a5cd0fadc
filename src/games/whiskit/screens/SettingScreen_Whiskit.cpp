/*
 * Answers taps on the settings screen by button name: back drops the listener and then has the
 * game remove the screen, while the two link buttons open a page and pass on which button asked.
 */
#include "games/whiskit/screens/SettingScreen_Whiskit.h"

#include "games/common/links/OpenPage.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/screens/LinkPages_Whiskit.h"

namespace whiskit {

void SettingScreen_Whiskit::init() {
  armTaps(engine::MouseEvent::CLICK);
}

void SettingScreen_Whiskit::removeListeners() {
  disarmTaps();
}

void SettingScreen_Whiskit::onButton(const std::string& name, Whiskit& game) {
  if (name == "BtnBack") {
    removeListeners();
    game.removeSettingScreen();
  } else if (name == "BtnCredit") {
    // The settings screen stays beneath the credits, still listening.
    game.createCreditScreen();
  } else if (name == "BtnFacebook") {
    common::links::openPage(LinkPages_Whiskit::razFacebook, "SettingScreen_Whiskit " + name);
  } else if (name == "btnStar") {
    common::links::openPage(LinkPages_Whiskit::storePage, "SettingScreen_Whiskit " + name);
  } else {
    // A tap on anything else leaves here, so the click below sounds just for the four named
    // buttons.
    return;
  }
  click();
}

}  // namespace whiskit
