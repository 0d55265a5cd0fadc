/*
 * Runs the pause screen while its listeners are attached: a tap on the play button asks the
 * document to resume, and each frame tick puts the hand cursor back under the pointer.
 */
#include "games/crumpla/screens/PauseScreen_Crumpla.h"

#include "games/crumpla/Crumpla.h"

namespace crumpla {

PauseScreen_Crumpla::PauseScreen_Crumpla() : ScreenClip(engine::MouseEvent::MOUSE_DOWN) {}

void PauseScreen_Crumpla::init() {
  armPointer();
  if (!hasEventListener(engine::Event::ENTER_FRAME))
    addEventListener(engine::Event::ENTER_FRAME, this, &PauseScreen_Crumpla::onEnter, false, 0,
                     true);
}

void PauseScreen_Crumpla::remove() {
  disarmPointer();
  if (hasEventListener(engine::Event::ENTER_FRAME))
    removeEventListener(engine::Event::ENTER_FRAME, this, &PauseScreen_Crumpla::onEnter);
}

void PauseScreen_Crumpla::onButton(const std::string& name) {
  // Both flags must be set, so a tap made outside a running pause does nothing.
  if (name != "btnPlay" || !Crumpla::Paused || !Crumpla::startPause) return;
  if (Crumpla* doc = document()) doc->unpauseGame();
}

void PauseScreen_Crumpla::onEnter(engine::Event&) {
  auto hand = getChildByName("bighand");
  if (!hand) return;
  hand->setX(mouseX());
  hand->setY(mouseY());
  // The hand lies right under the pointer, so with mouse input on it would take the taps meant for
  // the play button.
  if (auto* interactive = hand->asInteractive()) interactive->setMouseEnabled(false);
  if (auto* c = hand->asContainer()) c->setMouseChildren(false);
  setChildIndex(hand.get(), numChildren() - 1);
}

}  // namespace crumpla
