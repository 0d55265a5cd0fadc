#pragma once

#include <memory>
#include <string>

#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"
#include "engine/runtime/Runtime.h"
#include "games/common/links/OpenPage.h"

namespace common::screens {

// What a game's screens have in common: one pointer-down handler, armed at
// most once, that tells the buttons apart by the instance name of the tapped
// object and calls into the document class, the screen's parent. Names a
// screen does not know are ignored.
//
// `Game` is the game's document class: it keys the template, and gives the
// click (Game::soundController, Game::SC::SOUND_CLICK). The members are used
// only where `Game` is complete, in the screens' own source files.
template <class Game>
class ScreenBase : public engine::MovieClip {
 protected:
  void armListeners() {
    if (!hasEventListener(engine::MouseEvent::MOUSE_DOWN))
      addEventListener(engine::MouseEvent::MOUSE_DOWN, this, &ScreenBase::downHandler, false, 0,
                       true);
  }
  void disarmListeners() {
    if (hasEventListener(engine::MouseEvent::MOUSE_DOWN))
      removeEventListener(engine::MouseEvent::MOUSE_DOWN, this, &ScreenBase::downHandler);
  }
  // `game` stays valid for the whole call, even when it drops this screen.
  virtual void onButton(const std::string& name, Game& game) = 0;
  static void playClick() {
    if (Game::soundController) Game::soundController->playSound(Game::SC::SOUND_CLICK);
  }
  // The more-games button (a click: the link clip on it opens the page) and
  // the close button of the welcome and result screens; other names do nothing.
  void onMoreGamesOrClose(const std::string& name, Game& game) {
    if (name == "BtnMoreGame") {
      playClick();
    } else if (name == "btnClose") {
      game.goingToClose = true;
      game.closeGame();
    }
  }
  static void showPointer(bool visible) {
    engine::Runtime::current().pointer().setCursorVisible(visible);
  }
  // Opens one of the fixed pages that this screen links to directly.
  void openPage(const std::string& url) const {
    common::links::openPage(url, name() + " link", this);
  }

 private:
  void downHandler(engine::MouseEvent& e) {
    auto* tapped = dynamic_cast<engine::DisplayObject*>(e.target());
    auto game = std::dynamic_pointer_cast<Game>(parentShared());
    if (!tapped || !game) return;
    auto self = strongRef();  // the call may drop this screen
    onButton(tapped->name(), *game);
  }
};

}  // namespace common::screens
