#pragma once

#include "engine/display/MovieClip.h"
#include "games/common/levels/MachineryHooks.h"

namespace haybell::machinery {

// What a farm level adds to the machinery it holds, besides the hooks every
// game's levels have.
class LevelHooks : public common::levels::MachineryHooks {
 public:
  // The current child clip (null while she is carried) and the uncle.
  virtual engine::MovieClip* currentChild() const { return nullptr; }
  virtual engine::MovieClip* currentUncle() const { return nullptr; }
  // The level's own rungs of the child's timed and wrong-drop ladders, tried
  // before the plain ones; true when one applied.
  virtual bool childLadderRung(engine::MovieClip& /*child*/, bool /*timed*/) { return false; }
  // Whether a child copy or the uncle's copy is carried (the ladders hold).
  virtual bool carryingChild() const { return false; }
  virtual bool carryingUncle() const { return false; }
};

}  // namespace haybell::machinery
