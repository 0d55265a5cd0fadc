#pragma once

#include <string>

#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"
#include "games/crumpla/screens/LinkOperations.h"

namespace crumpla {

class Crumpla;

// What every screen of the game shares: one tap handler (pointer-down or
// click, per screen), added at most once and weakly, that tells the buttons
// apart by the instance name of the tapped object; the way back to the
// document class (the parent); and the link operations of the build.
class ScreenClip : public engine::MovieClip {
 public:
  // The build's link operations; without a call, those of the module build.
  void setLinks(const LinkOperations& links) { links_ = &links; }
  const LinkOperations& links() const;

 protected:
  explicit ScreenClip(const char* pointerEvent) : pointerEvent_(pointerEvent) {}

  void armPointer();
  void disarmPointer();
  // Called with the instance name of the tapped object.
  virtual void onButton(const std::string& name) = 0;

  // The document class holding this screen, or null once it is taken off.
  Crumpla* document() const;
  static void playClick();
  // Shows the system pointer.
  static void showPointer();

 private:
  void onPointer(engine::MouseEvent& e);
  const char* pointerEvent_;
  const LinkOperations* links_ = nullptr;
};

}  // namespace crumpla
