#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/display/MovieClip.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/haybell/Haybell.h"

namespace haybell::clips {

// A clip shown inside a character or prop: the level is two parents up.
inline constexpr common::levels::Up kInHolder{2, 2};
// A clip placed on the level itself.
inline constexpr common::levels::Up kOnLevel{1, 1};

using common::levels::stopSoundAt;

// Stops at `frame`, gives `cue` and calls `method` on the level that holds it.
inline void stopCueAndCall(engine::MovieClip& clip, int frame, const char* cue,
                           const char* method) {
  common::levels::atFrame(
      clip, frame, [&clip, cue = std::string(cue), method = std::string(method)] {
        clip.stop();
        if (auto* level = common::levels::owningLevel<common::levels::LevelHost>(clip, kInHolder)) {
          level->playEffects(cue);
          level->callLevel(method);
        }
      });
}

using common::levels::holderTo;

// Calls `method` on the level that holds the clip at `frame`, and plays on.
inline void callAt(engine::MovieClip& clip, int frame, const char* method) {
  common::levels::atFrame(clip, frame, [&clip, method = std::string(method)] {
    if (auto* level = common::levels::owningLevel<common::levels::LevelHost>(clip, kInHolder))
      level->callLevel(method);
  });
}

// A looping clip that counts its passes on `counter` at `frame`, while
// `counts` holds (always when null): at `bound` the counter returns to 0 and
// `done` runs; `keepPlaying` lets the clip loop on afterwards. The counter
// starts at 0 when the clip is created, so a count left by an earlier clip
// can neither end it early nor keep it from ending. Only a level of class
// `Level` two parents up is served.
template <class Level>
void countedLoop(engine::MovieClip& clip, int frame, int Level::*counter, int bound,
                 std::type_identity_t<bool (*)(const Level&)> counts,
                 std::type_identity_t<void (*)(engine::MovieClip&, Level&)> done,
                 bool keepPlaying = false) {
  auto created = std::make_shared<bool>(false);
  clip.addFrameScript(1, [&clip, counter, created] {
    if (*created) return;
    *created = true;
    if (auto* level = common::levels::levelAt<Level>(clip, 2)) level->*counter = 0;
  });
  clip.addFrameScript(frame, [&clip, counter, bound, counts, done, keepPlaying] {
    Level* level = common::levels::levelAt<Level>(clip, 2);
    if (!level || (counts && !counts(*level))) return;
    int& count = level->*counter;
    if (++count < bound) return;
    count = 0;
    if (!keepPlaying) clip.stop();
    done(clip, *level);
  });
}

}  // namespace haybell::clips
