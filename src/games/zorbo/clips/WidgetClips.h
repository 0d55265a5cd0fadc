#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace zorbo::clips {

// The widgets every story activity shares: hint bubbles, the circle icon with
// its highlight arrow, the 3-2-1 countdown, the TV transition, the level-up
// panel and its stars. Each acts on its owner only when the owner's class is
// on its list, found a fixed number of parents up; otherwise it does only its
// own steps.

// Hint bubbles resting at frame 2 (they open and call actHint in one tick).
class Mc_Hint_Step1_811 : public engine::MovieClip {
 public:
  Mc_Hint_Step1_811();
};
class Mc_Hint_Step3_1204 : public engine::MovieClip {
 public:
  Mc_Hint_Step3_1204();
};
// A hint bubble resting at frame 3 (actHint one tick after it opens).
class Mc_Hint_Step7_866 : public engine::MovieClip {
 public:
  Mc_Hint_Step7_866();
};

// The circle icon button and the highlight arrow inside it.
class bathroombtncopy_261 : public engine::MovieClip {
 public:
  bathroombtncopy_261();
};
class batharrowcopy_262 : public engine::MovieClip {
 public:
  batharrowcopy_262();
};

// The 3-2-1 countdown.
class Mc_counting_805 : public engine::MovieClip {
 public:
  Mc_counting_805();
};

// The TV transition: calls back two ticks after it is played from frame 2.
class Mc_fdgh_992 : public engine::MovieClip {
 public:
  Mc_fdgh_992();
};

// The alien's zip-in entrances (plain and blindfolded).
class Mc_Alien_Zip_Pan_147 : public engine::MovieClip {
 public:
  Mc_Alien_Zip_Pan_147();
};
class Mc_Alien_Zip_Pan_blind_fold_706 : public engine::MovieClip {
 public:
  Mc_Alien_Zip_Pan_blind_fold_706();
};

// The level-up panel.
class Levelup_418 : public engine::MovieClip {
 public:
  Levelup_418();
};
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
