#pragma once

#include <functional>
#include <string>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "games/pannik/levels/machinery/LevelHost.h"
#include "games/pannik/levels/machinery/LevelMachinery.h"

namespace pannik::clips {

// The level that holds `clip`, looked for from `minUp` to `maxUp` parents up
// (1 is the clip's parent); null when none of those is a kitchen level.
inline machinery::LevelHost* owningLevel(const engine::DisplayObject& clip, int minUp = 1,
                                         int maxUp = 3) {
  const engine::DisplayObject* at = &clip;
  for (int up = 1; up <= maxUp && at; ++up) {
    at = at->parent();
    if (up < minUp || !at) continue;
    if (auto* host = dynamic_cast<machinery::LevelHost*>(const_cast<engine::DisplayObject*>(at)))
      return host;
  }
  return nullptr;
}

// The level of class `Level` exactly `up` parents above `clip`, or null: the
// holder test of a clip that serves one level class.
template <class Level>
Level* levelAt(const engine::DisplayObject& clip, int up) {
  engine::DisplayObject* at = const_cast<engine::DisplayObject*>(&clip);
  for (int i = 0; i < up && at; ++i) at = at->parent();
  return dynamic_cast<Level*>(at);
}

// Stops the clip at `frame`.
inline void stopAt(engine::MovieClip& clip, int frame) {
  clip.addFrameScript(frame, [&clip] { clip.stop(); });
}

// Asks the owning level to play `cue` at `frame`.
inline void cueAt(engine::MovieClip& clip, int frame, std::string cue, int maxUp = 3) {
  clip.addFrameScript(frame, [&clip, cue = std::move(cue), maxUp] {
    if (auto* level = owningLevel(clip, 1, maxUp)) level->playEffects(cue);
  });
}

// Stops at `frame`, then calls the owning level's operation `method`.
inline void stopAndCall(engine::MovieClip& clip, int frame, std::string method, int maxUp = 3) {
  clip.addFrameScript(frame, [&clip, method = std::move(method), maxUp] {
    clip.stop();
    if (auto* level = owningLevel(clip, 1, maxUp)) level->callLevel(method);
  });
}

// Runs `action` at `frame`; the action is the clip's own business.
inline void atFrame(engine::MovieClip& clip, int frame, std::function<void()> action) {
  clip.addFrameScript(frame, std::move(action));
}

// A counted loop: at `frame` the counter (a field of the level, so that it
// outlives the clip) counts one pass; when it reaches `passes` it returns to
// 0 and `done` runs, otherwise the clip plays on from `loopFrom`.
inline void countedLoop(engine::MovieClip& clip, int frame, int loopFrom, int passes,
                        std::function<int*(machinery::LevelHost&)> counter,
                        std::function<void(machinery::LevelHost&)> done, int maxUp = 3) {
  clip.addFrameScript(frame, [&clip, loopFrom, passes, counter = std::move(counter),
                              done = std::move(done), maxUp] {
    auto* level = owningLevel(clip, 1, maxUp);
    int* count = level ? counter(*level) : nullptr;
    if (!count) return;
    if (++*count >= passes) {
      *count = 0;
      done(*level);
    } else {
      clip.gotoAndPlay(loopFrom);
    }
  });
}

// Makes a clip act as one button: the hand pointer, and its parts take no taps.
inline void asButton(engine::MovieClip& clip, bool handPointer = true) {
  clip.setButtonMode(handPointer);
  clip.setMouseChildren(false);
}

}  // namespace pannik::clips
