#pragma once

#include <map>
#include <string>
#include <utility>

namespace common::levels {

// A level's sound cues by name: the effect id, and whether the cue plays it
// (true) or stops it (false).
using CueTable = std::map<std::string, std::pair<int, bool>>;

// Plays or stops the effect of `cue` through `sounds` (a sound controller,
// or null for none); false when the table has no such cue.
template <class Sounds>
bool runCue(const CueTable& table, const std::string& cue, Sounds* sounds) {
  auto it = table.find(cue);
  if (it == table.end()) return false;
  if (!sounds) return true;
  if (it->second.second)
    sounds->playSound(it->second.first);
  else
    sounds->stopSound(it->second.first);
  return true;
}

}  // namespace common::levels
