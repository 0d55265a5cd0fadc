#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/display/DisplayObject.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "games/common/levels/MachineryHooks.h"

namespace whiskit::machinery {

// A cue of a level's table and the effect it plays.
struct Cue {
  std::string_view cue;
  int sound;
};

// A copy to carry and its home (none for a carried character).
struct Pick {
  std::shared_ptr<engine::Sprite> copy;
  std::shared_ptr<engine::Sprite> home;
};

// The hint bubble's demand as the level's rules read it.
struct Demand {
  std::string key;       // the bubble's inner label
  bool atEnd = false;    // the bubble stands at "end"
  bool visible = false;  // the bubble is visible
  // The demand shows: the bubble is visible at "end".
  bool shown() const { return atEnd && visible; }
};

// What one of Whiskit's levels adds to the machinery it holds, besides the
// hooks every game's levels have. Where the machinery has an answer of its
// own, it hands it in and the default keeps it.
class LevelHooks : public common::levels::MachineryHooks {
 public:
  // The level's own cue table, tried after the characters' cues every level
  // plays; a cue in neither plays nothing.
  virtual std::span<const Cue> cues() const { return {}; }
  // A tap while nothing is carried: the level's single-tap actions.
  virtual void clickActivity(const std::string& /*name*/) {}
  // The pointing hand's frame for the open demand and the carried copy (run
  // only while the scene has both the hand and the bubble).
  virtual void setHand(engine::MovieClip& /*hand*/, const Demand& /*bubble*/) {}
  // After a wrong drop's fly-back has started and the pending demand's cost
  // is paid (level 5's mother).
  virtual void afterWrongDrop() {}
  // Tick step 5: the next demand is drawn (the level's scheduler).
  virtual void getOrder() {}
  // Tick step 15: after the rest of the tick.
  virtual void afterTick() {}
  // The level's own named buttons; true when the tap was one of them and the
  // tap goes no further.
  virtual bool namedButton(const std::string& /*name*/) { return false; }
  // The drop tests for the carried copy; true when the drop succeeded.
  virtual bool dropTests(const Demand& /*bubble*/) { return false; }
  // The copy a tap on `name` picks, by the level's rules; `byName` is "D"
  // plus the name with the tapped object as its home (empty without both).
  virtual std::optional<Pick> pick(const std::string& /*name*/, const Pick& byName) {
    return byName;
  }
  // After the tap's road.
  virtual void afterTap(const std::string& /*name*/) {}
  // Where a wrongly dropped copy flies; `home` is its home's place.
  virtual engine::Point flyBackPoint(engine::Point home) const { return home; }
  // The wrong-drop row that comes before the table; true when it applied.
  virtual bool wrongDropFirst() { return false; }
  // After the impatience ladder's tick.
  virtual void afterLadder() {}
  // A wrongly dropped copy has flown home and its home has gone back a frame;
  // the copy is still the carried one.
  virtual void afterFlyBack(engine::DisplayObject& /*home*/) {}
  // The time-out's test for the final state; `goal` is the level column's
  // goal state.
  virtual bool finalStateShown(bool goal) const { return goal; }
};

}  // namespace whiskit::machinery
