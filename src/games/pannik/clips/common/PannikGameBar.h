#pragma once

#include "games/common/levels/BarClip.h"

namespace pannik::clips {

// The happiness bar: 100 stopped frames, frame n filling n per cent of it.
class PannikGameBar : public common::levels::BarClip {
 public:
  static constexpr int kFrames = common::levels::kBarFull;
};

}  // namespace pannik::clips
