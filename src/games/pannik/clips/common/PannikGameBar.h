#pragma once

#include "engine/display/MovieClip.h"

namespace pannik::clips {

// The happiness bar: 100 stopped frames, frame n filling n per cent of it.
class PannikGameBar : public engine::MovieClip {
 public:
  static constexpr int kFrames = 100;
  PannikGameBar();
};

}  // namespace pannik::clips
