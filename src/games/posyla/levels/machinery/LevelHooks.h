#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/display/Sprite.h"
#include "games/common/levels/MachineryHooks.h"

namespace posyla::machinery {

// What a level of the first three adds to the machinery it holds, besides
// the hooks every game's levels have: its script's drops and picks, what its
// demands arm, where copies fly back to and the steps where it differs.
class LevelHooks : public common::levels::MachineryHooks {
 public:
  // The level's starting scene, at the end of the machinery's start.
  virtual void setUp() {}
  // The first request, once the first-request delay has run.
  virtual void decideFirstAction() {}
  // Each tick counted towards the first request (1, 2, ...).
  virtual void beforeFirstRequest(int /*tick*/) {}
  // The drop tests of the script, in order; anything carried afterwards
  // flies back (a copy with a home) or stays on the pointer.
  virtual void dropTests() {}
  // A tap with nothing carried: the level's picks and script taps.
  virtual void pick(const std::string& /*name*/) {}
  // What a demand of the child's (the dad's) slot arms once its bubble shows.
  virtual void armChild(const std::string& /*key*/) {}
  virtual void armDad(const std::string& /*key*/) {}
  // Where the carried copy flies back to, in the level's coordinates; none:
  // back to its home.
  virtual std::optional<engine::Point> returnPoint() const { return std::nullopt; }
  // What a flight home undoes of its pick (the hand, drop areas).
  virtual void afterFlyBack(const std::string& /*copy*/) {}
  // A shelf home steps back one frame at the end of its flight.
  virtual bool isShelf(const engine::Sprite& /*home*/) const { return false; }
  // Tick step 9, the level's own holds; false: the machinery's final laugh.
  virtual bool happyStep() { return false; }
  // Whether the clock reaching 0 ends the level now.
  virtual bool timeOutLoses() const { return true; }
  // The child's ladder runs although no demand is armed.
  virtual bool ladderWithoutDemand() const { return false; }
  // The ladder's "watch" falls back to "normal".
  virtual bool watchFallsBack() const { return false; }
  virtual bool pauseButtonFrames() const { return true; }
};

}  // namespace posyla::machinery
