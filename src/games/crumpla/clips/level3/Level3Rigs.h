#pragma once

#include "games/crumpla/clips/common/StateClips.h"

namespace crumpla::clips {

// The bedroom's two poses of the heroine, never playing: on the stool where
// the level starts (`tovi1`), and by the bed for the rest of it (`tovi2`,
// whose ten dressed-up runs of three frames hold her outfits' ladders).
class babyonstool_02_990 : public StateClip {
 public:
  babyonstool_02_990();
};
class babyneardog_03_825 : public StateClip {
 public:
  babyneardog_03_825();
};

}  // namespace crumpla::clips
