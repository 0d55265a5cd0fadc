/*
 * Builds the shared ending of the jump from three entries on one frame, listing the stop before
 * the owner-dependent replays.
 */
#include "games/zorbo/clips/AlienJumps.h"

namespace zorbo::clips {

std::vector<ScriptFrame> alienJumpEnd(int last) {
  return {{last, {stop()}},
          {last,
           anyOfUp({kStep4, kStep5}, 2),
           {countCycle("laughCnt", 2, {call("afterAlienAction")}, {playFrom(2)})}},
          {last, levelUp(kWinScreen, 2), {playFrom(2)}}};
}

}  // namespace zorbo::clips
