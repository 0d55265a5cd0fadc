#include "games/pannik/screens/PauseScreen_Pannik.h"

#include "engine/runtime/Runtime.h"
#include "games/pannik/Pannik.h"

namespace pannik {

PauseScreen_Pannik::PauseScreen_Pannik() {
  // The whole screen shows the hand pointer.
  addFrameScript(1, [this] { setButtonMode(true); });
}

void PauseScreen_Pannik::init() {
  armListeners();
  if (!hasEventListener(engine::Event::ENTER_FRAME))
    addEventListener(engine::Event::ENTER_FRAME, this, &PauseScreen_Pannik::onEnter, false, 0,
                     true);
}

void PauseScreen_Pannik::remove() {
  disarmListeners();
  if (hasEventListener(engine::Event::ENTER_FRAME))
    removeEventListener(engine::Event::ENTER_FRAME, this, &PauseScreen_Pannik::onEnter);
}

// The hand follows the pointer and lets every tap through to what lies below.
void PauseScreen_Pannik::onEnter(engine::Event&) {
  auto hand = getChildByName("bighand");
  if (!hand) return;
  auto& pointer = engine::Runtime::current().pointer();
  const engine::Point local = globalToLocal({pointer.stageX(), pointer.stageY()});
  hand->setX(local.x);
  hand->setY(local.y);
  if (auto* interactive = hand->asInteractive()) interactive->setMouseEnabled(false);
  if (auto* container = hand->asContainer()) container->setMouseChildren(false);
}

void PauseScreen_Pannik::onButton(const std::string& name, Pannik& game) {
  if (name == "btnPlay") {
    if (Pannik::Paused) game.unpauseGame();
  } else if (name == "btnClose") {
    game.goingToClose = true;
    game.closeGame();
  } else if (name == "funNestPlays") {
    game.playMoreGames();
  }
}

}  // namespace pannik
