#include "games/zorbo/clips/AlienJumps.h"

#include <string_view>

#include "games/common/levels/ClipCallbacks.h"
#include "games/zorbo/levels/machinery/ActivityHost.h"
#include "games/zorbo/screens/YouWin_Zorbo.h"

namespace zorbo::clips {

namespace {
constexpr int kOwnerUp = 2;
constexpr std::string_view kJumpCounters[] = {"Step5_Zorbo", "Step4_Zorbo"};
}  // namespace

bool countJumpPass(engine::MovieClip& jump) {
  auto* owner = machinery::ownerAt(jump, kOwnerUp, kJumpCounters);
  if (!owner) return false;
  int* count = owner->counter("laughCnt");
  if (count && ++*count == 2) {
    *count = 0;
    owner->callLevel("afterAlienAction");
  } else {
    jump.gotoAndPlay(2);
  }
  return true;
}

bool jumpAgainOnTheWinScreen(engine::MovieClip& jump) {
  if (!common::levels::levelAt<YouWin_Zorbo>(jump, kOwnerUp)) return false;
  jump.gotoAndPlay(2);
  return true;
}

}  // namespace zorbo::clips
