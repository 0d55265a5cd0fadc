#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "games/common/levels/MachineryHooks.h"

namespace crumpla::machinery {

// A cue a level's clips may ask for, and the effect it plays.
using Cue = std::pair<std::string_view, int>;

// What a tea-party level adds to the machinery it holds, besides the hooks
// every game's levels have.
class LevelHooks : public common::levels::MachineryHooks {
 public:
  // The level's starting scene, at the end of the machinery's start.
  virtual void setInitState() {}
  // The level's own cues, besides those every tea-party level has.
  virtual std::span<const Cue> cues() const { return {}; }
  // Runs every tick before the clock (the level's request scheduler).
  virtual void scheduler() {}
  // The drop table for the carried copy; true when a row matched.
  virtual bool drop(const std::string& /*copy*/) { return false; }
  // The tap table for the tapped name (only called while nothing is carried).
  virtual void clickActivity(const std::string& /*name*/) {}
  // The special picks: true when the name is one of them (picked or not).
  virtual bool specialPick(const std::string& /*name*/) { return false; }
  // The hand table: the frame for the open demand, then for the carried copy.
  virtual void setHand() {}
  // Steps of the level's other characters on a wrong drop, after the child's.
  virtual void afterWrongDrop() {}
};

}  // namespace crumpla::machinery
