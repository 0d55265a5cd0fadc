#pragma once

#include "engine/display/MovieClip.h"

namespace pannik::clips {

// The trolley with the baby (`baby`): rolls off at frame 17, arrives at 34.
class Symbol33_55 : public engine::MovieClip {
 public:
  Symbol33_55();
};

// The shelves (`rack`): slides `rack1` section by section and asks the level
// at each stop frame whether the trolley has arrived.
class objrackanimation_135 : public engine::MovieClip {
 public:
  objrackanimation_135();

 private:
  void place();
};

// The hint bubble: closed on frame 1, open ("canAct") on frame 4.
class hintanimation1_192 : public engine::MovieClip {
 public:
  hintanimation1_192();
};

// The face's look-around after the trolley has stopped.
class bodyBabyhappymallcopy_77 : public engine::MovieClip {
 public:
  bodyBabyhappymallcopy_77();
};

// The face's short laugh after a correct drop.
class bodyBabylaughmallcopy3_76 : public engine::MovieClip {
 public:
  bodyBabylaughmallcopy3_76();
};

// A head-shake of the face.
class bodyBabysayingnomall_73 : public engine::MovieClip {
 public:
  bodyBabysayingnomall_73();
};

// The section-button holders `screen1`, `screen2` and `screen4`.
class Symbol22_203 : public engine::MovieClip {
 public:
  Symbol22_203();
};
class Symbol23_206 : public engine::MovieClip {
 public:
  Symbol23_206();
};
class Symbol26_210 : public engine::MovieClip {
 public:
  Symbol26_210();
};

// Shelf objects that act as one button.
class brinjalbunch_173 : public engine::MovieClip {
 public:
  brinjalbunch_173();
};
class tomatobunch_170 : public engine::MovieClip {
 public:
  tomatobunch_170();
};
class carrot001_128 : public engine::MovieClip {
 public:
  carrot001_128();
};
class carrot01_127 : public engine::MovieClip {
 public:
  carrot01_127();
};

}  // namespace pannik::clips
