/*
 * Carries a tap from the listener to the screen's own onButton, with the name of the tapped object
 * and the game, and wraps the sound controller so that screens can call it even when there is
 * none.
 */
#include "games/zorbo/screens/Screen_Zorbo.h"

#include "engine/runtime/Runtime.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

void Screen_Zorbo::armTaps(const char* kind) {
  // A repeated call with the same kind changes nothing, so one tap is not handled twice.
  if (hasEventListener(kind)) return;
  tapKind_ = kind;
  addEventListener(kind, this, &Screen_Zorbo::onTap, false, 0, true);
}

void Screen_Zorbo::disarmTaps() {
  if (hasEventListener(tapKind_)) removeEventListener(tapKind_, this, &Screen_Zorbo::onTap);
}

// Null unless the screen sits directly on the game object; onTap then drops the tap.
Zorbo* Screen_Zorbo::game() const {
  return dynamic_cast<Zorbo*>(parent());
}

void Screen_Zorbo::showPointer() {
  engine::Runtime::current().pointer().setCursorVisible(true);
}

void Screen_Zorbo::playSound(int id) {
  if (Zorbo::soundController) Zorbo::soundController->playSound(id);
}

void Screen_Zorbo::stopSound(int id) {
  if (Zorbo::soundController) Zorbo::soundController->stopSound(id);
}

void Screen_Zorbo::stopAllEffects() {
  if (Zorbo::soundController) Zorbo::soundController->stopAllSoundEffects();
}

void Screen_Zorbo::onTap(engine::MouseEvent& e) {
  auto* target = dynamic_cast<engine::DisplayObject*>(e.target());
  Zorbo* g = game();
  if (!target || !g) return;
  onButton(target->name(), *g);
}

}  // namespace zorbo
