#pragma once

#include <string>

#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"

namespace zorbo {

class Zorbo;

// What the game's screens share: one tap listener on the screen (pointer-down
// or completed click, as each screen chooses), added at most once and weakly,
// that tells the buttons apart by the instance name of the tapped object and
// calls the document class, their parent.
class Screen_Zorbo : public engine::MovieClip {
 protected:
  // `kind` is MouseEvent::MOUSE_DOWN or MouseEvent::CLICK.
  void armTaps(const char* kind);
  void disarmTaps();
  // The document class while the screen is one of its children.
  Zorbo* game() const;
  static void showPointer();
  static void playSound(int id);
  static void stopSound(int id);
  static void stopAllEffects();
  virtual void onButton(const std::string& name, Zorbo& game) = 0;

 private:
  void onTap(engine::MouseEvent& e);
  std::string tapKind_ = engine::MouseEvent::MOUSE_DOWN;
};

}  // namespace zorbo
