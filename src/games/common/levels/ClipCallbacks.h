#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"

namespace common::levels {

// What a timeline clip placed in a level may ask of the level that holds it:
// cues by name, and a callback by the name of the level's operation. A game's
// level classes implement it (a game may extend it with more).
class LevelHost {
 public:
  virtual ~LevelHost() = default;

  // Plays or stops an effect by its cue text.
  virtual void playEffects(const std::string& mySound) = 0;
  // Runs the level operation of that name; false, doing nothing, when the
  // level has no such operation.
  virtual bool callLevel(const std::string& method) = 0;

 protected:
  LevelHost() = default;
  LevelHost(const LevelHost&) = default;
  LevelHost& operator=(const LevelHost&) = default;
};

// One row of a level's table of operations that clips call by name: a
// method of the level, or (for what the level hands on, to its machinery or
// a part) a function of the level; a lambda without captures written in the
// level's own method may reach its private members.
template <class Level>
struct LevelCall {
  constexpr LevelCall(std::string_view name, void (Level::*operation)())
      : name(name), operation(operation) {}
  constexpr LevelCall(std::string_view name, void (*act)(Level&)) : name(name), act(act) {}

  std::string_view name;
  void (Level::*operation)() = nullptr;
  void (*act)(Level&) = nullptr;
};

// Runs the operation named `method` from `calls`; false when it is not there.
template <class Level>
bool callByName(Level& level, std::span<const LevelCall<Level>> calls, std::string_view method) {
  for (const LevelCall<Level>& call : calls) {
    if (call.name != method) continue;
    if (call.operation) (level.*call.operation)();
    if (call.act) call.act(level);
    return true;
  }
  return false;
}

// A counter a level's clips count their passes in, by the name they use.
using NamedCounter = std::pair<std::string_view, int*>;

// The counter named `name` in `counters`, or null when there is none.
inline int* counterNamed(std::span<const NamedCounter> counters, std::string_view name) {
  for (const auto& [counterName, field] : counters)
    if (counterName == name) return field;
  return nullptr;
}

// Where a clip looks for the level that holds it: from `min` to `max`
// parents up (1 is the clip's parent).
struct Up {
  int min = 1;
  int max = 3;
};

// The nearest level of class `Level` (a level class, or an interface such as
// LevelHost) within `up` of `clip`; null when there is none.
template <class Level = LevelHost>
Level* owningLevel(const engine::DisplayObject& clip, Up up = {}) {
  const engine::DisplayObject* at = &clip;
  for (int n = 1; n <= up.max && at; ++n) {
    at = at->parent();
    if (n < up.min || !at) continue;
    if (auto* level = dynamic_cast<Level*>(const_cast<engine::DisplayObject*>(at))) return level;
  }
  return nullptr;
}

// The level of class `Level` exactly `up` parents above `clip`, or null: the
// holder test of a clip that serves one level class.
template <class Level>
Level* levelAt(const engine::DisplayObject& clip, int up) {
  return owningLevel<Level>(clip, {up, up});
}

// Stops the clip at `frame`.
inline void stopAt(engine::MovieClip& clip, int frame) {
  clip.addFrameScript(frame, [&clip] { clip.stop(); });
}

// Sends the clip's holder (the clip it stands in) to `label`, stopped.
inline void holderTo(const engine::MovieClip& clip, const std::string& label) {
  if (auto* holder = clip.parent() ? clip.parent()->asMovieClip() : nullptr)
    holder->gotoAndStop(label);
}

// Makes a clip act as one button: the hand pointer, and its parts take no taps.
inline void asButton(engine::MovieClip& clip, bool handPointer = true) {
  clip.setButtonMode(handPointer);
  clip.setMouseChildren(false);
}

}  // namespace common::levels
