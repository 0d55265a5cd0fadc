#pragma once

#include <initializer_list>
#include <utility>

#include "engine/display/MovieClip.h"

namespace crumpla::clips {

// The heroine's state clips: one pose a frame, never playing. Arriving at a
// frame stops the six expression sounds but the one the frame keeps. Frames
// 1 to 7 are the same in every member: normal (stops the clip; keeps none),
// cry, laugh, watch, tense, sobbing, clap. A member gives its frame count,
// its ladder runs (first frame and length; a card run keeps none, watch,
// tensed, sob, cry; an expression run none, tensed, sob), its single frames
// that keep a sound, and frames without a script.
class StateClip : public engine::MovieClip {
 public:
  struct Run {
    int first;
    int length;  // 5: card run, 3: expression run
  };

 protected:
  StateClip(int frames, std::initializer_list<Run> runs,
            std::initializer_list<std::pair<int, int>> kept,
            std::initializer_list<int> unscripted = {});
};

class babyonsofa_01_129 : public StateClip {
 public:
  babyonsofa_01_129();
};
class babyforcraft_359 : public StateClip {
 public:
  babyforcraft_359();
};
class tjiinkitchen_701 : public StateClip {
 public:
  tjiinkitchen_701();
};
class tjileftchair_730 : public StateClip {
 public:
  tjileftchair_730();
};
class babynearfridge_548 : public StateClip {
 public:
  babynearfridge_548();
};
// Level 2's heroine where she lets the ant out: the head and two poses.
class tjiwithant_Crumpla : public StateClip {
 public:
  tjiwithant_Crumpla();
};

// The level-up panel `levelUp`: rests on frame 1; played from frame 2 it
// tells the host (`showPopup` on its fourth ancestor, when that offers it)
// and comes to rest on frame 15 ("end"), where its button counts.
class Levelup_486 : public engine::MovieClip {
 public:
  Levelup_486();
};

// The icon button `btnIcon`: started by a talk clip, it appears and rests on
// frame 12 ("end"), taking taps as one object, and points level 1's hand at
// itself.
class Symbol10icopy_1407 : public engine::MovieClip {
 public:
  Symbol10icopy_1407();
};

// A twin of the icon that points its holder's hand at frame 32.
class Symbol10i_478 : public engine::MovieClip {
 public:
  Symbol10i_478();
};

}  // namespace crumpla::clips
