#pragma once

#include "engine/display/MovieClip.h"

namespace pannik {
class Step2_Pannik;
}

namespace pannik::clips {

// The recipe of the cooking level as a timeline: it rests on one frame per
// step, and the label current there is the request or state the level reads
// (some steps come twice, so some labels name two frames).
// Its frame actions call back into the level that holds it; in any other
// holder it only stops on its stop frames.
class cookinganimation_347 : public engine::MovieClip {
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
