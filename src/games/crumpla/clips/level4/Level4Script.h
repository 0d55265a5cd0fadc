#pragma once

#include <string>

#include "games/crumpla/clips/CrumplaClips.h"
#include "games/crumpla/levels/Step4_Crumpla.h"
#include "games/crumpla/sound/SoundController_Crumpla.h"

namespace crumpla::clips::party {

using L = Step4_Crumpla;
using SC = SoundController_Crumpla;
inline constexpr Owner kL = inLevel(4);

// Every guest has had her tea: the set is empty and Mia says so.
inline void endTea(L& l, const char* own) {
  const std::string self = own;
  l.machinery().to("teapot", "end1");
  for (const char* who : {"mia2", "layla2", "jas2", "tovi1"}) {
    if (self == who) continue;
    l.machinery().to(who, std::string(who) == "mia2" ? "teagood" : "normal");
  }
  l.machinery().responseTime = 0;
}

inline bool allTea(const L& l) {
  return l.toviTeaEnd && l.miaTeaEnd && l.laylaTeaEnd && l.jasTeaEnd;
}

}  // namespace crumpla::clips::party
