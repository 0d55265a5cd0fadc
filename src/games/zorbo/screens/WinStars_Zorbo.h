#pragma once

#include "engine/display/MovieClip.h"

namespace zorbo {

// The three-star display of the win screen. Played from frame 2, it adds one
// star at a time with its sound and stops after as many stars as the run's
// rating `star` shows (3 is the best); when it stops it lets the win screen's
// play-again button act (`clickLevelup`).
// Frames: 1 rest; 2 first star; 9 second; 16 third; it can stop on 8, 15 or 22.
class WinStars_Zorbo : public engine::MovieClip {
 public:
  WinStars_Zorbo();

  // The number of stars shown for a rating: the nearest whole rating from 1 to 3.
  static int starsFor(double star);

 private:
  void stopAt(int stars);
};

}  // namespace zorbo
