#pragma once

#include "engine/display/MovieClip.h"

namespace pannik {

// The baby eating the lolly, shown at the face's "lollyAnim": a sound on two
// frames of every pass; after the second pass it stops and reports.
class bodyBabyeatinglollypopsit_474 : public engine::MovieClip {
 public:
  bodyBabyeatinglollypopsit_474();
};

// The baby playing with the teddy, shown at the face's "teddyAnim": after the
// third pass it stops, silences the teddy and reports.
class bodyBabyplayingtoysit_475 : public engine::MovieClip {
 public:
  bodyBabyplayingtoysit_475();
};

// The wipe box: one tappable object on every frame, each frame stopped.
class wipebox_453 : public engine::MovieClip {
 public:
  wipebox_453();
};

// The wipe box's drag copy: frames 1 (the box) and 2 (one wipe), stopped.
class wipeboxcopy_494 : public engine::MovieClip {
 public:
  wipeboxcopy_494();
};

}  // namespace pannik
