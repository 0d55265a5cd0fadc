#pragma once

#include "engine/display/MovieClip.h"

namespace pannik {

// The baby's hint bubble: closed on frame 1; open on frame 4, where it asks
// the feeding level (its parent) for actProp.
class hintanimation4_553 : public engine::MovieClip {
 public:
  hintanimation4_553();
};

// The fruit puree bowl in front of the baby: one frame per spoonful taken
// and eaten; on frame 12 the sixth spoonful is out and the bowl takes no
// more taps; its "disAppear" ends on frame 22, off screen.
class Mc_pureebowlcopy_574 : public engine::MovieClip {
 public:
  Mc_pureebowlcopy_574();
};

// The vegetable puree bowl: the same steps, frame 13 once the sixth spoonful
// is eaten; at the end of "disAppear" (frame 21) it asks the level for
// checkToCall and leaves the screen.
class Mc_vegpureebowlcopy_564 : public engine::MovieClip {
 public:
  Mc_vegpureebowlcopy_564();
};

// The rabbit looking about ("watch"); at its end the rabbit is "normal" again.
class Mc_rabbit_looking_541 : public engine::MovieClip {
 public:
  Mc_rabbit_looking_541();
};

// The rabbit sniffing ("smellAnim"); at its end the rabbit is "normal" again.
class Mc_rabbit_smell_544 : public engine::MovieClip {
 public:
  Mc_rabbit_smell_544();
};

// The carrot bunch (frames 1 to 3, no carrot left on 3) and the guava bowl:
// stopped frames; on frames 1 and 2 their parts take no pointer events.
class mc_carrot_573 : public engine::MovieClip {
 public:
  mc_carrot_573();
};

class guavabowl_566 : public engine::MovieClip {
 public:
  guavabowl_566();
};

// The feeding table: one object for the pointer, its parts take no events.
class table3_536 : public engine::MovieClip {
 public:
  table3_536();
};

}  // namespace pannik
