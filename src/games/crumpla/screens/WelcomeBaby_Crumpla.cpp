/*
 * Drives the welcome baby by frame scripts: each pass of the loop starts the laugh on frame 11 and
 * stops it on frame 20.
 */
#include "games/crumpla/screens/WelcomeBaby_Crumpla.h"

#include "games/crumpla/Crumpla.h"

namespace crumpla {

namespace {

void stopLaugh() {
  if (Crumpla::soundController)
    Crumpla::soundController->stopSound(SoundController_Crumpla::SOUND_WELLAUGH);
}

}  // namespace

bodyBabynormal_welcome_1413::bodyBabynormal_welcome_1413() {
  addFrameScript(1, [this] {
    stop();
    stopLaugh();
  });
  addFrameScript(kLaughFrame, [] {
    if (Crumpla::soundController)
      Crumpla::soundController->playSound(SoundController_Crumpla::SOUND_WELLAUGH);
  });
  // Goes back to frame 2, since frame 1 would stop the loop.
  addFrameScript(kLastFrame, [this] {
    gotoAndPlay(2);
    stopLaugh();
  });
}

}  // namespace crumpla
