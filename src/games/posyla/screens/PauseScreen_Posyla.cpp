#include "games/posyla/screens/PauseScreen_Posyla.h"

#include "engine/runtime/Runtime.h"
#include "games/posyla/Posyla.h"

namespace posyla {

void PauseScreen_Posyla::init() {
  armListeners();
  if (!hasEventListener(engine::Event::ENTER_FRAME))
    addEventListener(engine::Event::ENTER_FRAME, this, &PauseScreen_Posyla::onEnter, false, 0,
                     true);
  showPointer(false);
}

void PauseScreen_Posyla::remove() {
  disarmListeners();
  if (hasEventListener(engine::Event::ENTER_FRAME))
    removeEventListener(engine::Event::ENTER_FRAME, this, &PauseScreen_Posyla::onEnter);
}

// The hand follows the pointer and lets every tap through to what lies below.
void PauseScreen_Posyla::onEnter(engine::Event&) {
  auto hand = getChildByName("bighand");
  if (!hand) return;
  auto& pointer = engine::Runtime::current().pointer();
  const engine::Point local = globalToLocal({pointer.stageX(), pointer.stageY()});
  hand->setX(local.x);
  hand->setY(local.y);
  if (auto* interactive = hand->asInteractive()) interactive->setMouseEnabled(false);
  if (auto* container = hand->asContainer()) container->setMouseChildren(false);
}

void PauseScreen_Posyla::onButton(const std::string& name, Posyla& game) {
  if (name == "btnPlay") {
    if (Posyla::Paused) game.unpauseGame();
  } else if (name == "btnClose") {
    game.goingToClose = true;
    game.closeGame();
  }
}

}  // namespace posyla
