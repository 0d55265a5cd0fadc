#pragma once

#include <string>

#include "engine/display/MovieClip.h"
#include "games/common/levels/MachineryHooks.h"

namespace pannik::machinery {

// What a kitchen level adds to the machinery it holds, besides the hooks every
// game's levels have.
class LevelHooks : public common::levels::MachineryHooks {
 public:
  // The face clip (level 1: baby.innerBaby.baby1; levels 2 to 4: baby).
  virtual engine::MovieClip* face() const { return nullptr; }
  // Extra condition for the impatience ladder to run (level 1: canPick).
  virtual bool ladderAllowed() const { return true; }
  // Face labels besides "crying" / "sobbing" that keep those loops sounding.
  virtual bool keepsCry(const std::string& /*label*/) const { return false; }
  virtual bool keepsSob(const std::string& /*label*/) const { return false; }
  // Runs when a fly-back has put the object back.
  virtual void afterFlyBack() {}
  // Runs when the clock runs out, before the carried copy is parked.
  virtual void onTimeOut() {}
  // Runs in removeDragObject after the copy is parked.
  virtual void afterPark() {}
};

}  // namespace pannik::machinery
