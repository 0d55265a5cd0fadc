#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace haybell::clips {

// The level-up panel: resting on frame 1, played from frame 2 by the level
// at its end, complete (and its Next button honoured) at frame 16.
class Levelup_345 : public engine::MovieClip {
 public:
  Levelup_345();
};

// The pause button: a tap anywhere on it names the button; frame 2 is its
// look while the game is paused.
class Mc_pausebutton_341 : public engine::MovieClip {
 public:
  Mc_pausebutton_341();
};

// Level 1's bubbles (`hint`, `hintU`): closed on frame 1; played from frame
// 2, they stop on frame 3 ("canAct") and call the level's actHint.
class Mc_HintinS1_318 : public engine::MovieClip {
 public:
  Mc_HintinS1_318();
};

// The big-hand cursor: it and its parts ignore taps.
class gr_hand_cursor_60 : public engine::MovieClip {
 public:
  gr_hand_cursor_60();
};

// Level 1's pointing hand: frame 1 shows no hand; it never takes taps.
class handCursor_level1_384 : public engine::MovieClip {
 public:
  handCursor_level1_384();
};

void registerSharedClips(engine::ModuleRegistrar& r);

}  // namespace haybell::clips
