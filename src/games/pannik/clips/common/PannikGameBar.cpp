/*
 * Gives each frame a script that stops there and scales `fill`: frame 25 of 100 gives 0.25.
 */
#include "games/pannik/clips/common/PannikGameBar.h"

namespace pannik::clips {

PannikGameBar::PannikGameBar() {
  for (int frame = 1; frame <= kFrames; ++frame)
    addFrameScript(frame, [this, frame] {
      stop();
      if (auto fill = getChildByName("fill")) fill->setScaleX(frame / static_cast<double>(kFrames));
    });
}

}  // namespace pannik::clips
