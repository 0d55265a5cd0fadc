#pragma once

#include <string>

#include "engine/display/MovieClip.h"

namespace common::levels {

// A hint bubble: frame 1 is the closed bubble, stopped there; played from
// frame 2 it opens, and the opened bubble carries a label (`canAct`, or "end"
// in some games) from which the request it shows may be answered; at that
// frame the bubble's own clip calls the level back. Its inner clip `hint` has
// one frame label per request key.
inline constexpr const char* kCanAct = "canAct";

// The opened bubble stands at `label`: the request may be answered. (Games
// that also hide the bubble test its visibility besides.)
inline bool bubbleShows(const engine::MovieClip* bubble, const char* label = kCanAct) {
  return bubble && bubble->currentLabel() == label;
}

// Closes the bubble: back to frame 1, stopped.
inline void closeBubble(engine::MovieClip* bubble) {
  if (bubble) bubble->gotoAndStop(1);
}

// Shows the request `key` in the bubble's inner clip.
inline void showHintKey(engine::MovieClip* bubble, const std::string& key) {
  if (!bubble) return;
  if (auto child = bubble->getChildByName("hint"))
    if (auto* hint = child->asMovieClip()) hint->gotoAndStop(key);
}

// One request slot with its bubble: the key asked for, and the delay after
// which the closed bubble opens on it. A level with two askers keeps two.
struct BubbleSlot {
  std::string nextAction;
  bool showBubble = false;
  int bubbleCnt = 0;

  // Asks for `key`; the bubble opens after the slot's delay.
  void request(const std::string& key) {
    nextAction = key;
    showBubble = true;
  }

  // One tick of the delay, counted only while an opening is asked for, a key
  // stands in the slot and the bubble is closed. On the `delay`-th such tick
  // the bubble opens (with the key in its inner clip when `sendHint`) and this
  // returns true.
  bool bubbleTick(engine::MovieClip* bubble, int delay, bool sendHint = true) {
    if (!showBubble || nextAction.empty() || !bubble || bubble->currentFrame() != 1) return false;
    if (++bubbleCnt != delay) return false;
    if (sendHint) showHintKey(bubble, nextAction);
    bubble->gotoAndPlay(2);
    showBubble = false;
    bubbleCnt = 0;
    return true;
  }
};

}  // namespace common::levels
