#pragma once

#include "engine/display/MovieClip.h"

namespace whiskit::clips {

// Tovi turning the pages of the recipe book, in level 2 (in `tovi2` at
// "turnpages") and on the title screen (in its character clip). At its last
// frame it sends its host on: to "searchrecipe" in the level, to
// "recipetalk" on the title screen.
class QX_pagemove_590 : public engine::MovieClip {
 public:
  QX_pagemove_590();
};

}  // namespace whiskit::clips
