#pragma once

namespace common::levels {

// The counters in which the characters' clips count the passes of their
// talk, think, clap and laugh loops, under the names the clips ask for. A
// level whose clips count all four derives from it and lists them among its
// named counters.
struct CharacterCounters {
  int talkCount = 0;
  int thinkCount = 0;
  int clapCount = 0;
  int laughCount = 0;
};

}  // namespace common::levels
