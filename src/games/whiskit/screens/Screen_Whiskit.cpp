/*
 * Turns a tap on a screen into a call of onButton() with the tapped object's name and the game,
 * and gives the screens short calls for the pointer and sounds. The sound calls do nothing while
 * there is no sound controller.
 */
#include "games/whiskit/screens/Screen_Whiskit.h"

#include "engine/runtime/Runtime.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/sound/SoundController_Whiskit.h"

namespace whiskit {

void Screen_Whiskit::armTaps(const char* kind) {
  // Returning before tapKind_ is set keeps it on the kind already armed, which disarmTaps() needs.
  if (hasEventListener(kind)) return;
  tapKind_ = kind;
  addEventListener(kind, this, &Screen_Whiskit::onTap, false, 0, true);
}

void Screen_Whiskit::disarmTaps() {
  if (hasEventListener(tapKind_)) removeEventListener(tapKind_, this, &Screen_Whiskit::onTap);
}

Whiskit* Screen_Whiskit::game() const {
  // Null when the screen has no parent or its parent is not the game; onTap() then drops the tap.
  return dynamic_cast<Whiskit*>(parent());
}

void Screen_Whiskit::showPointer() {
  engine::Runtime::current().pointer().setCursorVisible(true);
}

void Screen_Whiskit::playSound(int id) {
  if (Whiskit::soundController) Whiskit::soundController->playSound(id);
}

void Screen_Whiskit::stopSound(int id) {
  if (Whiskit::soundController) Whiskit::soundController->stopSound(id);
}

void Screen_Whiskit::stopAllEffects() {
  if (Whiskit::soundController) Whiskit::soundController->stopAllSoundEffects();
}

void Screen_Whiskit::click() {
  playSound(SoundController_Whiskit::SOUND_CLICK);
}

void Screen_Whiskit::onTap(engine::MouseEvent& e) {
  auto* target = dynamic_cast<engine::DisplayObject*>(e.target());
  Whiskit* g = game();
  if (!target || !g) return;
  onButton(target->name(), *g);
}

}  // namespace whiskit
