/*
 * Carries a tap from the engine to a screen: one mouse-down handler per screen finds the tapped
 * object's instance name and passes it, with the game the screen sits in, to the screen's
 * onButton. The helpers for click sound, pointer and links serve those handlers.
 */
#include "games/haybell/screens/ScreenBase.h"

#include "engine/runtime/Runtime.h"
#include "games/common/links/OpenPage.h"
#include "games/haybell/Haybell.h"

namespace haybell {

void ScreenBase::armListeners() {
  // The check makes a second call harmless: the handler is added once, so one tap gives one
  // onButton.
  if (!hasEventListener(engine::MouseEvent::MOUSE_DOWN))
    addEventListener(engine::MouseEvent::MOUSE_DOWN, this, &ScreenBase::downHandler, false, 0,
                     true);
}

void ScreenBase::disarmListeners() {
  if (hasEventListener(engine::MouseEvent::MOUSE_DOWN))
    removeEventListener(engine::MouseEvent::MOUSE_DOWN, this, &ScreenBase::downHandler);
}

void ScreenBase::playClick() {
  if (Haybell::soundController)
    Haybell::soundController->playSound(SoundController_Haybell::SOUND_CLICK);
}

void ScreenBase::showPointer(bool visible) {
  engine::Runtime::current().pointer().setCursorVisible(visible);
}

void ScreenBase::openPage(const std::string& url) const {
  common::links::openPage(url, name() + " link", this);
}

void ScreenBase::downHandler(engine::MouseEvent& e) {
  auto* tapped = dynamic_cast<engine::DisplayObject*>(e.target());
  // The game must be the direct parent; a screen already taken off it has none, and the tap is
  // dropped.
  auto game = std::dynamic_pointer_cast<Haybell>(parentShared());
  if (!tapped || !game) return;
  auto self = strongRef();  // the call may drop this screen
  onButton(tapped->name(), *game);
}

}  // namespace haybell
