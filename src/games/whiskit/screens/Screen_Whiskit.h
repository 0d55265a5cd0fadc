#pragma once

#include <string>

#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"

namespace whiskit {

class Whiskit;

// What the game's screens share: one tap listener on the screen (pointer-down
// or completed click, as each screen chooses), added at most once and weakly,
// that tells the buttons apart by the instance name of the tapped object and
// calls the document class, their parent.
class Screen_Whiskit : public engine::MovieClip {
 protected:
  // `kind` is MouseEvent::MOUSE_DOWN or MouseEvent::CLICK.
  void armTaps(const char* kind);
  void disarmTaps();
  // The document class while the screen is one of its children.
  Whiskit* game() const;
  static void showPointer();
  static void playSound(int id);
  static void stopSound(int id);
  static void stopAllEffects();
  // The game's click sound, heard after the action it follows.
  static void click();
  virtual void onButton(const std::string& name, Whiskit& game) = 0;

 private:
  void onTap(engine::MouseEvent& e);
  std::string tapKind_ = engine::MouseEvent::MOUSE_DOWN;
};

}  // namespace whiskit
