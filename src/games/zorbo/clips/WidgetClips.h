#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace zorbo::clips {

// The widgets every story activity shares: hint bubbles, the circle icon with
// its highlight arrow, the 3-2-1 countdown, the TV transition, the alien's
// zip-in entrances, the level-up panel and its stars. Each acts on its owner
// only when the owner's class is one of its own, found a fixed number of
// parents up; otherwise it does only its own steps.

// The stars of the level-up panel and of the win screen. Played from frame 2,
// it adds one star at a time with its sound (frames 2, 11, 21) and stops after
// as many as the rating Zorbo::star shows (on frame 10, 20 or 30), where it
// lets the panel's or the win screen's buttons act (`clickLevelup`).
class star_appe4_003_426 : public engine::MovieClip {
 public:
  star_appe4_003_426();

  // The number of stars shown for a rating: the nearest whole rating from 1
  // to 3. A panel's rating is whole; the win screen's is an average.
  static int starsFor(double star);
};

void registerWidgetClips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
