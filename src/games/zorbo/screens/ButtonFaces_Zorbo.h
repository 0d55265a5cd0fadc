#pragma once

#include "engine/display/MovieClip.h"

namespace zorbo {

// Clips drawn as buttons: on their first frame they let none of their parts
// take the pointer, so a tap reports the clip's own instance name. Neither
// stops its timeline.
class FULLBUTTON_16_40 : public engine::MovieClip {
 public:
  FULLBUTTON_16_40();
};

// The same, and it shows the hand pointer over itself.
class sadfssdf_24 : public engine::MovieClip {
 public:
  sadfssdf_24();
};

// A plain two-frame picture of a sound switch (frame 1 on, frame 2 off) on
// the pause screen; each frame stops and shows the hand pointer. It has no
// behaviour of its own: the pause screen flips it.
class MusicBTcopy2_47 : public engine::MovieClip {
 public:
  MusicBTcopy2_47();
};

// A level stop on the level map: the hand pointer shows over it.
class block1_663 : public engine::MovieClip {
 public:
  block1_663();
};

}  // namespace zorbo
