#pragma once

#include "engine/display/MovieClip.h"
#include "games/common/levels/ScoreBar.h"

namespace common::levels {

// The happiness bar drawn as a clip of kBarFull stopped frames: frame n
// fills n per cent of its part `fill`.
class BarClip : public engine::MovieClip {
 public:
  BarClip() {
    for (int frame = 1; frame <= kBarFull; ++frame)
      addFrameScript(frame, [this, frame] {
        stop();
        if (auto fill = getChildByName("fill"))
          fill->setScaleX(frame / static_cast<double>(kBarFull));
      });
  }
};

}  // namespace common::levels
