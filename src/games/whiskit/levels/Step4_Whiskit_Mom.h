#pragma once

#include "games/whiskit/levels/machinery/LevelMachinery.h"

namespace whiskit {

// Mom's impatience in the serving level, while her demand "h_mommini" is
// open (visible, at "end"): her demand does not arm Tovi's ladder; instead
// mom (`mom1`) turns from "normal" to "tense" on the 131st tick of the open
// bubble, or at the first wrong drop, and each wrong drop while she is
// "normal" or "tense" costs the bar its wrong-drop frames. Her steps play no
// sound.
class MomReaction {
 public:
  static constexpr const char* kDemand = "h_mommini";
  static constexpr int kPatience = 130;  // ticks of the open bubble before she tenses

  explicit MomReaction(machinery::LevelMachinery& m) : m_(&m) {}

  // One tick, after the impatience ladder.
  void momReaction();
  // After a wrong drop's fly-back has started.
  void wrongDrop();

  int charresponseTime = 0;

 private:
  machinery::LevelMachinery* m_;
};

}  // namespace whiskit
