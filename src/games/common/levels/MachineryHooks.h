#pragma once

#include <string>

namespace common::levels {

// What a level adds to its game's machinery: named hooks that the machinery
// calls at fixed steps of its tick and tap, each doing nothing until the level
// overrides it. A level derives from its game's hook interface (which derives
// from this one and adds the hooks only that game has), holds its machinery
// as a member built with `*this` as the hooks, and overrides the hooks it
// needs. A machinery made without a level's hooks runs these defaults.
class MachineryHooks {
 public:
  MachineryHooks() = default;
  MachineryHooks(const MachineryHooks&) = delete;
  MachineryHooks& operator=(const MachineryHooks&) = delete;
  virtual ~MachineryHooks() = default;

  // The level's own cues, tried before the machinery's cue table; true when
  // the cue was one of them.
  virtual bool ownCue(const std::string& /*cue*/) { return false; }
};

}  // namespace common::levels
