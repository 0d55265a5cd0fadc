#pragma once

#include <functional>
#include <string>

#include "engine/display/MovieClip.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/crumpla/Crumpla.h"

namespace crumpla::clips {

// The shapes of the tea-party levels' timeline clips, for the level class
// `Level` that holds them (one to three parents up, without a test of the
// holder beyond its class). Frame numbers count from 1.
template <class Level>
using Action = std::function<void(Level&)>;

inline constexpr common::levels::Up kUp{1, 3};

// At `frame`: stops the clip when `stop`, then runs `action` on the level.
template <class Level>
void at(engine::MovieClip& clip, int frame, bool stop, Action<Level> action) {
  clip.addFrameScript(frame, [&clip, stop, action = std::move(action)] {
    if (stop) clip.stop();
    if (auto* level = common::levels::owningLevel<Level>(clip, kUp)) action(*level);
  });
}

// At `frame` the level plays `cue`.
template <class Level>
void cue(engine::MovieClip& clip, int frame, std::string name) {
  at<Level>(clip, frame, false, [name = std::move(name)](Level& l) { l.playEffects(name); });
}

using common::levels::stopSoundAt;

inline void stopSound(int id) {
  if (Crumpla::soundController) Crumpla::soundController->stopSound(id);
}

// Sends the clip's holder to `label` (last, since it ends this clip's span).
using common::levels::holderTo;

// Counted loop: the counter counts on frame 1; the test frame stops the clip
// and, once the counter has reached `threshold`, runs `done` (the counter is
// set to 0 first when `reset`), else plays again from frame 1.
template <class Level>
void countedLoop(engine::MovieClip& clip, int testFrame, int Level::*counter, int threshold,
                 Action<Level> done) {
  at<Level>(clip, 1, false, [counter](Level& l) { ++(l.*counter); });
  at<Level>(clip, testFrame, true, [&clip, counter, threshold, done = std::move(done)](Level& l) {
    if (l.*counter < threshold) return clip.gotoAndPlay(1);
    l.*counter = 0;
    done(l);
  });
}

// Talk loop: the cue at `cueFrame` (none when empty); `talkCount` counts at
// `countFrame`; at `testFrame` reaching `threshold` runs `reached` (with
// `talkCount` back to 0) and plays on, else the clip plays again from its
// label "continuetalk"; `lastFrame` stops and runs `last`.
template <class Level>
void talkLoop(engine::MovieClip& clip, std::string cueName, int cueFrame, int countFrame,
              int testFrame, int threshold, Action<Level> reached, int lastFrame,
              Action<Level> last) {
  if (!cueName.empty()) cue<Level>(clip, cueFrame, std::move(cueName));
  at<Level>(clip, countFrame, false, [](Level& l) { ++l.talkCount; });
  at<Level>(clip, testFrame, false, [&clip, threshold, reached = std::move(reached)](Level& l) {
    if (l.talkCount < threshold) return clip.gotoAndPlay("continuetalk");
    l.talkCount = 0;
    if (reached) reached(l);
  });
  at<Level>(clip, lastFrame, true, std::move(last));
}

}  // namespace crumpla::clips
