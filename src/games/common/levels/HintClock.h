#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/MovieClip.h"

namespace common::levels {

// The clocks of a level's hint bubble: a demand just shown waits for its
// bubble to open (`hintBubble` set, `hintCount` ticks counted so far), and
// `responseTime` counts the ticks the child has left the demand unanswered.
struct HintClock {
  bool hintBubble = false;
  int hintCount = 0;
  int responseTime = 0;

  // One tick of the bubble's delay (ticked while `hintBubble` is set): on
  // the `delay`-th the response clock starts over and the bubble, when there
  // is one, is shown playing its opening from frame 2.
  void openBubbleAfter(engine::MovieClip* bubble, int delay) {
    if (++hintCount < delay) return;
    responseTime = 0;
    hintCount = 0;
    hintBubble = false;
    if (!bubble) return;
    bubble->setVisible(true);
    bubble->gotoAndPlay(2);
  }
};

// Puts `o`, when there is one, at (x, y) in its parent.
inline void placeAt(engine::DisplayObject* o, double x, double y) {
  if (!o) return;
  o->setX(x);
  o->setY(y);
}

}  // namespace common::levels
