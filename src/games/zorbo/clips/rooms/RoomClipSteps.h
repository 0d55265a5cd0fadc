#pragma once

#include <span>
#include <string_view>

#include "engine/display/MovieClip.h"
#include "games/zorbo/levels/machinery/ActivityHost.h"

namespace zorbo::clips {

// The frame steps of the rooms' clips: a cue or a callback sent to the room
// of one of `owners`, found exactly `up` parents above the clip.
using RoomOwners = std::span<const std::string_view>;

inline void roomCueAt(engine::MovieClip& clip, int frame, int up, RoomOwners owners,
                      const char* cue) {
  clip.addFrameScript(frame, [&clip, up, owners, cue] {
    if (auto* room = machinery::ownerAt(clip, up, owners)) room->playEffects(cue);
  });
}

// At `frame` the clip stops and calls `callback` on the room.
inline void roomEndAt(engine::MovieClip& clip, int frame, int up, RoomOwners owners,
                      const char* callback) {
  clip.addFrameScript(frame, [&clip, up, owners, callback] {
    clip.stop();
    if (auto* room = machinery::ownerAt(clip, up, owners)) room->callLevel(callback);
  });
}

}  // namespace zorbo::clips
