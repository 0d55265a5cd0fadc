#pragma once

#include <string>
#include <vector>

#include "games/common/levels/ClipScript.h"

namespace zorbo::clips {

using namespace common::levels::steps;

// The story's activities by the number a clip's script names them with.
enum Activity : int {
  kStep1 = 1,
  kStep2,
  kStep3,
  kStep4,
  kStep5,
  kStep6,
  kStep7,
  kKitchen,
  kBathRoom,
  kBedRoom,
  kLivingRoom,
};

// A clip that acts only on itself and its holder.
inline constexpr Owner kAlone{};

// A pass of a looping clip counted on the activity's `counter`: on exactly
// the `n`-th the counter goes back to 0 and `done` runs; on any other pass
// `again` runs (a count left past `n` keeps the loop going).
inline std::vector<Step> countedPass(const std::string& counter, int n, std::vector<Step> done,
                                     std::vector<Step> again) {
  done.insert(done.begin(), set(counter, 0));
  std::vector<Step> steps{count(counter), atCount(counter, n, std::move(done)), unless(counter, 0)};
  steps.insert(steps.end(), again.begin(), again.end());
  return steps;
}

// A clip's steps, then more of them.
inline std::vector<Step> then(std::vector<Step> first, const std::vector<Step>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

// Zorbo's activities and sounds, as the clips' scripts reach them; counters
// by the names the activities give them ("laughCnt", "genCnt", ...).
const common::levels::ClipGame& clipGame();

}  // namespace zorbo::clips
