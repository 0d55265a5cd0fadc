#pragma once

#include "engine/display/MovieClip.h"

namespace pannik {

// The happiness bar of the table and feeding levels: 100 stopped frames; its
// child "fill" shows the frame number as the filled share of the bar.
class LevelBar3_Pannik : public engine::MovieClip {
 public:
  LevelBar3_Pannik();
};

}  // namespace pannik
