/*
 * Sets CurrentStep to 1 in init(); the pointer, frame and resetPause() handlers have empty bodies
 * and change nothing.
 */
#include "games/pannik/Step_Pannik.h"

namespace pannik {

void Step_Pannik::init() {
  CurrentStep = 1;
}
void Step_Pannik::onDown(engine::MouseEvent&) {}
void Step_Pannik::onUp(engine::MouseEvent&) {}
void Step_Pannik::onMove(engine::MouseEvent&) {}
void Step_Pannik::onRoll(engine::MouseEvent&) {}
void Step_Pannik::onEnter(engine::Event&) {}
void Step_Pannik::resetPause() {}

}  // namespace pannik
