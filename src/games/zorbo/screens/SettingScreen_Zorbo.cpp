/*
 * Routes taps on the settings screen: back closes it, credits opens a further screen, and the last
 * two buttons open web pages.
 */
#include "games/zorbo/screens/SettingScreen_Zorbo.h"

#include "games/common/links/OpenPage.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/screens/LinkPages_Zorbo.h"

namespace zorbo {

void SettingScreen_Zorbo::init() {
  showPointer();
  armTaps(engine::MouseEvent::CLICK);
}

void SettingScreen_Zorbo::removeListeners() {
  disarmTaps();
}

void SettingScreen_Zorbo::onButton(const std::string& name, Zorbo& game) {
  if (name == "BtnBack") {
    // The listeners go first, before the game is asked to take the screen away.
    removeListeners();
    game.removeSettingScreen();
  } else if (name == "BtnCredit") {
    // The settings screen stays beneath the credits, still listening.
    game.createCreditScreen();
  } else if (name == "BtnFacebook") {
    // The second argument joins the screen's name and the button's, here "SettingScreen_Zorbo
    // BtnFacebook".
    common::links::openPage(LinkPages_Zorbo::razFacebook, "SettingScreen_Zorbo " + name);
  } else if (name == "BtnRate") {
    common::links::openPage(LinkPages_Zorbo::storePage, "SettingScreen_Zorbo " + name);
  }
}

}  // namespace zorbo
