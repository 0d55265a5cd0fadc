#pragma once

#include "engine/display/MovieClip.h"

namespace crumpla {

// The laughing baby of the welcome screen (`animbaby`). Frame 1 stops and
// silences the laugh; frames 2 to 20 loop, laughing from frame 11. Its sound
// calls are skipped while the game has no sound controller.
class bodyBabynormal_welcome_1413 : public engine::MovieClip {
 public:
  static constexpr int kLaughFrame = 11;
  static constexpr int kLastFrame = 20;

  bodyBabynormal_welcome_1413();
};

}  // namespace crumpla
