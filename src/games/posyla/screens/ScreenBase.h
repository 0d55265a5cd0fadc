#pragma once

#include <string>

#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"

namespace posyla {

class Posyla;

// What the game's screens have in common: one pointer-down handler, armed at
// most once, that tells the buttons apart by the instance name of the tapped
// object and calls into the document class, the screen's parent. Names a
// screen does not know are ignored.
class ScreenBase : public engine::MovieClip {
 protected:
  void armListeners();
  void disarmListeners();
  // `game` stays valid for the whole call, even when it drops this screen.
  virtual void onButton(const std::string& name, Posyla& game) = 0;
  static void playClick();
  static void showPointer(bool visible);
  // Opens one of the fixed pages that this screen links to directly.
  void openPage(const std::string& url) const;

 private:
  void downHandler(engine::MouseEvent& e);
};

}  // namespace posyla
