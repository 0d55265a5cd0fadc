#pragma once

#include "engine/display/MovieClip.h"

namespace pannik::clips {

// The level-up panel of every kitchen level. It rests on frame 1 (stopped,
// the system pointer shown, its parts taking taps but not the panel itself);
// played from frame 2 it shows the scores and the smiley and stops on frame
// 15, where its next button starts to count.
class Levelup_221 : public engine::MovieClip {
 public:
  static constexpr int kShownFrame = 15;
  Levelup_221();

 private:
  void rest();
};

}  // namespace pannik::clips
