#include "games/crumpla/screens/Tutorial_Crumpla.h"

#include "games/crumpla/Crumpla.h"

namespace crumpla {

Tutorial_Crumpla::Tutorial_Crumpla() : ScreenClip(engine::MouseEvent::MOUSE_DOWN) {}

void Tutorial_Crumpla::init() {
  showPointer();
  armPointer();
  // A level without a frame of its own leaves the frame as it is.
  if (Crumpla::currentLevel >= 1 && Crumpla::currentLevel <= totalFrames())
    gotoAndStop(Crumpla::currentLevel);
}

void Tutorial_Crumpla::remove() {
  disarmPointer();
}

void Tutorial_Crumpla::onButton(const std::string& name) {
  if (name != "btnStart") return;
  Crumpla* doc = document();
  if (!doc) return;
  doc->startGame();
  playClick();
  remove();
}

}  // namespace crumpla
