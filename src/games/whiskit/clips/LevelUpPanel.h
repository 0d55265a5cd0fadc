#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace whiskit::clips {

// The level-up panel: rests on frame 1; the level plays it from frame 2 and
// at "end" (frame 15) it stops, starts its star clip `scoreBox.mySmiley` and
// takes taps itself, so taps on it no longer reach what lies beneath.
class Levelup_290 : public engine::MovieClip {
 public:
  Levelup_290();
};

// The panel's stars: one, two or three by the rating `star` (1 is the best),
// each with its sound; when they have appeared the panel's buttons work
// (`clickLevelup`).
class star_appe4_01_293 : public engine::MovieClip {
 public:
  star_appe4_01_293();

 private:
  void starsShown();
};

void registerLevelUpPanel(engine::ModuleRegistrar& r);

}  // namespace whiskit::clips
