#pragma once

#include <string_view>

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace whiskit::clips {

// The oven keypad zoom: closed on frame 1 with the keypad out of sight;
// zoomed in at frame 4 (its label "end"), where it lights the key to press
// next; closed again at frame 7, where the oven's own display shows the
// keypad's result. Its keypad `intimer` stays the same clip throughout.
class TIMER_ZOOM_819 : public engine::MovieClip {
 public:
  TIMER_ZOOM_819();

 private:
  void keypadShown(bool shown);
};

// Tovi breaking an egg into the bowl (her label "eggbreak"): the bowl's
// content by the eggs so far, and after the third egg her laugh.
class QX_eggbreak_733 : public engine::MovieClip {
 public:
  QX_eggbreak_733();
};

// The spoon dipped into the filling (in `bowl`): the bowl's content goes
// down one frame, and the full spoon is handed over.
class spoonmixirpick_750 : public engine::MovieClip {
 public:
  spoonmixirpick_750();
};

// Level 3's classes: the level, its clips and its props.
void registerLevel3(engine::ModuleRegistrar& r);

}  // namespace whiskit::clips
