/*
 * Puts a script on each frame that stops there and scales `fill` to frame / totalFrames(), full on
 * the last.
 */
#include "games/pannik/clips/level3/LevelBar3_Pannik.h"

namespace pannik {

LevelBar3_Pannik::LevelBar3_Pannik() {
  for (int frame = 1; frame <= totalFrames(); ++frame) {
    addFrameScript(frame, [this, frame] {
      stop();
      if (auto fill = getChildByName("fill"))
        fill->setScaleX(static_cast<double>(frame) / static_cast<double>(totalFrames()));
    });
  }
}

}  // namespace pannik
