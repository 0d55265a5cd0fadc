#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Object.h"
#include "games/common/links/OpenPage.h"
#include "games/common/screens/TapScreen.h"

namespace common::screens {

// Where games' settings screens differ: the name of the rate button, whether
// init shows the pointer, and whether a handled tap clicks.
struct SettingStyle {
  char rateButton[16]{};
  bool showsPointer = false;
  bool clicks = false;
};

// The settings screen of a story game, laid over the welcome screen: back,
// credits (the settings stay beneath, still listening), the publisher's
// Facebook page and the game's store page. Other names do nothing.
//
// `Game` is the document class (removeSettingScreen, createCreditScreen);
// `Pages` gives razFacebook and storePage.
template <class Game, class Pages, SettingStyle Style>
class SettingScreen : public ButtonScreen<Game, TapKind::click, Style.showsPointer> {
 protected:
  void onButton(const std::string& name, Game& game) override {
    if (name == "BtnBack") {
      this->removeListeners();
      game.removeSettingScreen();
    } else if (name == "BtnCredit") {
      game.createCreditScreen();
    } else if (name == "BtnFacebook") {
      common::links::openPage(Pages::razFacebook, where(name));
    } else if (name == Style.rateButton) {
      common::links::openPage(Pages::storePage, where(name));
    } else {
      return;
    }
    if constexpr (Style.clicks) this->click();
  }

 private:
  // The screen's class and the button, for the log of opened pages.
  std::string where(const std::string& name) const {
    return engine::plainClassName(typeid(*this)) + " " + name;
  }
};

}  // namespace common::screens
