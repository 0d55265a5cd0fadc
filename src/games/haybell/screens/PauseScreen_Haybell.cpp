#include "games/haybell/screens/PauseScreen_Haybell.h"

#include "engine/runtime/Runtime.h"
#include "games/haybell/Haybell.h"

namespace haybell {

void PauseScreen_Haybell::init() {
  armListeners();
  if (!hasEventListener(engine::Event::ENTER_FRAME))
    addEventListener(engine::Event::ENTER_FRAME, this, &PauseScreen_Haybell::onEnter, false, 0,
                     true);
  showPointer(false);
}

void PauseScreen_Haybell::remove() {
  disarmListeners();
  if (hasEventListener(engine::Event::ENTER_FRAME))
    removeEventListener(engine::Event::ENTER_FRAME, this, &PauseScreen_Haybell::onEnter);
}

// The hand follows the pointer and lets every tap through to what lies
// below; the system pointer is hidden again, whatever showed it.
void PauseScreen_Haybell::onEnter(engine::Event&) {
  if (auto hand = getChildByName("bigHand")) {
    auto& pointer = engine::Runtime::current().pointer();
    const engine::Point local = globalToLocal({pointer.stageX(), pointer.stageY()});
    hand->setX(local.x);
    hand->setY(local.y);
    if (auto* interactive = hand->asInteractive()) interactive->setMouseEnabled(false);
    if (auto* container = hand->asContainer()) container->setMouseChildren(false);
  }
  showPointer(false);
}

// btnClose is drawn here but not handled.
void PauseScreen_Haybell::onButton(const std::string& name, Haybell& game) {
  if (name == "btnPlay" && Haybell::Paused) game.unpauseGame();
}

}  // namespace haybell
