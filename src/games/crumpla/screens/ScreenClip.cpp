/*
 * Gives the game's screens their shared tap handling: a tap reaches onPointer, which passes the
 * target's name to the subclass's onButton.
 */
#include "games/crumpla/screens/ScreenClip.h"

#include "engine/runtime/Runtime.h"
#include "games/crumpla/Crumpla.h"
#include "games/crumpla/screens/URLHandler.h"

namespace crumpla {

// Falls back to the module build's handler while no setLinks call has been made.
const LinkOperations& ScreenClip::links() const {
  return links_ ? *links_ : linkOperationsOf<URLHandler>;
}

void ScreenClip::armPointer() {
  if (!hasEventListener(pointerEvent_))
    addEventListener(pointerEvent_, this, &ScreenClip::onPointer, false, 0, true);
}

void ScreenClip::disarmPointer() {
  if (hasEventListener(pointerEvent_))
    removeEventListener(pointerEvent_, this, &ScreenClip::onPointer);
}

// Null as well when the parent is of another class, so callers test it.
Crumpla* ScreenClip::document() const {
  return dynamic_cast<Crumpla*>(parent());
}

void ScreenClip::playClick() {
  if (Crumpla::soundController)
    Crumpla::soundController->playSound(SoundController_Crumpla::SOUND_CLICK);
}

void ScreenClip::showPointer() {
  engine::Runtime::current().pointer().setCursorVisible(true);
}

// A target that is not a display object has no instance name, so its event is dropped.
void ScreenClip::onPointer(engine::MouseEvent& e) {
  if (auto* target = dynamic_cast<engine::DisplayObject*>(e.target())) onButton(target->name());
}

}  // namespace crumpla
