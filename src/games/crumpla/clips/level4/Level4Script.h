#pragma once

#include <string>

#include "games/crumpla/clips/ClipScript.h"
#include "games/crumpla/levels/Step4_Crumpla.h"

namespace crumpla::clips::party {

using L = Step4_Crumpla;
using SC = SoundController_Crumpla;

inline machinery::LevelMachinery& m(L& l) {
  return l.machinery();
}
inline void restart(L& l) {
  l.machinery().responseTime = 0;
}
inline void to(L& l, const char* name, const char* label) {
  l.machinery().to(name, label);
}

// A talk of one line: the cue at `cueFrame`, its sound stopped at
// `stopFrame`, and at `lastFrame` the clip stops and runs `last`.
inline void oneLine(engine::MovieClip& clip, const char* cueName, int cueFrame, int soundId,
                    int stopFrame, int lastFrame, Action<L> last) {
  cue<L>(clip, cueFrame, cueName);
  stopSoundAt<Crumpla>(clip, stopFrame, soundId);
  at<L>(clip, lastFrame, true, std::move(last));
}

// A loop of passes that counts in `counter` on frame 1 and tests at
// `stopFrame`: `test` runs there (it may move the clip's own character), and
// unless the clip is gone by then it plays again from frame 1.
inline void passLoop(engine::MovieClip& clip, int L::*counter, int stopFrame, Action<L> test) {
  at<L>(clip, 1, false, [counter](L& l) { ++(l.*counter); });
  at<L>(clip, stopFrame, true, [&clip, test = std::move(test)](L& l) {
    // Held while `test` may take the clip off its character.
    const auto self = clip.strongRef();
    test(l);
    if (clip.parent()) clip.gotoAndPlay(1);
  });
}

// Every guest has had her tea: the set is empty and Mia says so.
inline void endTea(L& l, const char* own) {
  const std::string self = own;
  to(l, "teapot", "end1");
  for (const char* who : {"mia2", "layla2", "jas2", "tovi1"}) {
    if (self == who) continue;
    to(l, who, std::string(who) == "mia2" ? "teagood" : "normal");
  }
  restart(l);
}

inline bool allTea(const L& l) {
  return l.toviTeaEnd && l.miaTeaEnd && l.laylaTeaEnd && l.jasTeaEnd;
}

}  // namespace crumpla::clips::party
