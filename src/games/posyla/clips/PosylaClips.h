#pragma once

#include "games/common/levels/ClipScript.h"

namespace posyla::clips {

using namespace common::levels::steps;

// How Posyla's clips reach their level: exactly `up` parents above them. A
// level of the shared machinery serves only the clips of its own number;
// level 4 is a level of its own class.
constexpr Owner inLevel(int level, int up) {
  return {.level = level, .up = {up, up}};
}

// A clip that acts only on itself and its holder; one placed on level `L`;
// one shown in a character (a rig) placed on level `L`.
inline constexpr Owner kAlone{};
template <int L>
inline constexpr Owner kOnLevel = inLevel(L, 1);
template <int L>
inline constexpr Owner kRig = inLevel(L, 2);

// Posyla's levels and sounds, as the clips' scripts reach them. Counters and
// flags by name: "loopCnt", "showBubble", "showBubble1" of the shared
// machinery; "laughCount", "talkCount", "playCount", "busy", "orderTime",
// "dadAsk", "dadHintCalled" of level 4.
const common::levels::ClipGame& clipGame();

}  // namespace posyla::clips
