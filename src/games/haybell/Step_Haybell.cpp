/*
 * Starts a level at step 1 and gives it mouse, frame and pause handlers that do nothing by
 * themselves.
 */
#include "games/haybell/Step_Haybell.h"

namespace haybell {

void Step_Haybell::init() {
  CurrentStep = 1;
}
void Step_Haybell::onDown(engine::MouseEvent&) {}
void Step_Haybell::onUp(engine::MouseEvent&) {}
void Step_Haybell::onMove(engine::MouseEvent&) {}
void Step_Haybell::onRoll(engine::MouseEvent&) {}
void Step_Haybell::onEnter(engine::Event&) {}
void Step_Haybell::resetPause() {}

}  // namespace haybell
