/*
 * Starts a level at step 1 and leaves the mouse, enter and pause-reset handlers empty.
 */
#include "games/posyla/Step_Posyla.h"

namespace posyla {

void Step_Posyla::init() {
  CurrentStep = 1;
}
void Step_Posyla::onDown(engine::MouseEvent&) {}
void Step_Posyla::onUp(engine::MouseEvent&) {}
void Step_Posyla::onMove(engine::MouseEvent&) {}
void Step_Posyla::onRoll(engine::MouseEvent&) {}
void Step_Posyla::onEnter(engine::Event&) {}
void Step_Posyla::resetPause() {}

}  // namespace posyla
