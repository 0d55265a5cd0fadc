#include "games/pannik/clips/level3/Level3Clips.h"

#include "games/pannik/Pannik.h"
#include "games/pannik/clips/common/ClipHelpers.h"
#include "games/pannik/levels/Step3_Pannik.h"

namespace pannik {

namespace {

// The bodies are shown inside the face clip; the table level holds the face.
constexpr int kLevelUp = 2;

Step3_Pannik* tableLevel(const engine::MovieClip& body) {
  return clips::levelAt<Step3_Pannik>(body, kLevelUp);
}

// At `frame` of every pass the level's counter counts one; when it holds
// `passes` the clip stops and `done` runs. The counter is never set back:
// each treat is asked for once per level.
void countPasses(engine::MovieClip& body, int frame, int passes, int Step3_Pannik::*counter,
                 void (*done)(Step3_Pannik&)) {
  clips::atFrame(body, frame, [&body, passes, counter, done] {
    Step3_Pannik* level = tableLevel(body);
    if (!level || ++(level->*counter) != passes) return;
    body.stop();
    done(*level);
  });
}

// Frame 1 of the wipe box clips: stopped, and one tappable object.
void stopAsButton(engine::MovieClip& clip, int frame) {
  clips::atFrame(clip, frame, [&clip] {
    clip.stop();
    clips::asButton(clip);
  });
}

}  // namespace

bodyBabyeatinglollypopsit_474::bodyBabyeatinglollypopsit_474() {
  auto lick = [this] {
    if (auto* level = tableLevel(*this)) level->playEffects("lolly");
  };
  clips::atFrame(*this, 5, lick);
  clips::atFrame(*this, 13, lick);
  countPasses(*this, 35, 2, &Step3_Pannik::lollyCnt,
              [](Step3_Pannik& level) { level.lollyDone(); });
}

bodyBabyplayingtoysit_475::bodyBabyplayingtoysit_475() {
  countPasses(*this, 21, 3, &Step3_Pannik::teddyCnt, [](Step3_Pannik& level) {
    if (Pannik::soundController)
      Pannik::soundController->stopSound(SoundController_Pannik::SOUND_TEDDY);
    level.teddyDone();
  });
}

wipebox_453::wipebox_453() {
  stopAsButton(*this, 1);
  clips::stopAt(*this, 2);
  clips::stopAt(*this, 3);
}

wipeboxcopy_494::wipeboxcopy_494() {
  stopAsButton(*this, 1);
  stopAsButton(*this, 2);
}

}  // namespace pannik
