#pragma once

#include <string>

namespace zorbo::machinery {

// The activity's one-slot scheduler of named demands. A script names the
// next step (`currentDemand`), the ticks to wait (`waitTime`) and arms the
// slot; each tick counts `loopCnt` up and, once the count has reached the
// wait, the slot empties and the demand is due. A new demand replaces a
// pending one, and the count goes on from where it stands unless the setter
// resets it.
//
// The count may pass the wait without the slot's own tick seeing it equal:
// clips that count their passes on the same `loopCnt` (the alien's shout)
// can push it on during a pause. The demand then runs on the next tick
// instead of never, which would leave the scene waiting for the clock.
struct Scheduler {
  std::string currentDemand;
  int waitTime = 0;
  int loopCnt = 0;
  bool nextAct = false;

  // Arms the slot; `resetCount` false keeps the count where it stands.
  void setDemand(std::string demand, int wait, bool resetCount = true) {
    currentDemand = std::move(demand);
    waitTime = wait;
    if (resetCount) loopCnt = 0;
    nextAct = true;
  }

  // One tick of the slot: true when the demand in `currentDemand` is due now.
  bool schedulerTick() {
    if (!nextAct) return false;
    ++loopCnt;
    if (loopCnt < waitTime) return false;
    nextAct = false;
    loopCnt = 0;
    return true;
  }
};

}  // namespace zorbo::machinery
