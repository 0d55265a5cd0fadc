#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/display/MovieClip.h"

namespace common::levels {

// The impatience ladder's clock: called once a tick while a request waits,
// it says whether a step is due. A step is due on the tick at which
// `waitingTime` has reached `period`, and the count then starts again; either
// way the count grows by one. So the first step comes on the tick after
// `period` idle ticks, the next ones every `period` ticks.
inline bool impatienceDue(int& waitingTime, int period) {
  const bool due = waitingTime >= period;
  if (due) waitingTime = 0;
  ++waitingTime;
  return due;
}

// One rung of a ladder: a character showing `from` goes to `to` and sends
// the cues in order (empty ones are skipped). Ladders are tables of rungs:
// the timed ladder of a waiting request and the jump of a wrong drop.
struct Rung {
  std::string_view from;
  std::string_view to;
  std::string_view cue;
  std::string_view cue2 = {};
};

using Ladder = std::span<const Rung>;

// The rung for the label `label`, or null when the ladder has none.
inline const Rung* rungFor(Ladder ladder, std::string_view label) {
  for (const Rung& rung : ladder)
    if (rung.from == label) return &rung;
  return nullptr;
}

// Climbs one rung from the character's current label; `cue` plays each cue.
// Returns false, changing nothing, when the label has no rung.
inline bool climb(engine::MovieClip* character, Ladder ladder,
                  const std::function<void(const std::string&)>& cue) {
  if (!character) return false;
  const Rung* rung = rungFor(ladder, character->currentLabel());
  if (!rung) return false;
  character->gotoAndStop(std::string(rung->to));
  for (std::string_view c : {rung->cue, rung->cue2})
    if (!c.empty() && cue) cue(std::string(c));
  return true;
}

}  // namespace common::levels
