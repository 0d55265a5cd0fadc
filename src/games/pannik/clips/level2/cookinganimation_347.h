#pragma once

#include "engine/display/MovieClip.h"

namespace pannik {
class Step2_Pannik;
}

namespace pannik::clips {

namespace detail {
// The cooking clip's timeline names some steps twice ("fr_blender" on
// frames 35 and 191, "fr_on" on 99 and 234, "fr_spatula" on 295 and 353).
// A library's labels are keyed by name, so it can hold only one frame of
// each; this base runs before the clip is built from its symbol and hands
// it a copy of the symbol with the repeated labels added.
class RepeatedLabels {
 protected:
  RepeatedLabels();
};
}  // namespace detail

// The recipe of the cooking level as a timeline: it rests on one frame per
// step, and the label current there is the request or state the level reads.
// Its frame actions call back into the level that holds it; in any other
// holder it only stops on its stop frames.
class cookinganimation_347 : private detail::RepeatedLabels, public engine::MovieClip {
 public:
  static constexpr int kLastFrame = 415;
  cookinganimation_347();

 private:
  // The level holding the clip, or null when the holder is another class.
  Step2_Pannik* level() const;
  // Stops at `frame`, then runs `action` when the holder is the level.
  void stopAt(int frame, void (*action)(cookinganimation_347&, Step2_Pannik&) = nullptr);
  void actAt(int frame, void (*action)(cookinganimation_347&, Step2_Pannik&));
};

}  // namespace pannik::clips
