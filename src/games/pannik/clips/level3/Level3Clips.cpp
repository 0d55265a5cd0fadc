#include "games/pannik/clips/level3/Level3Clips.h"

#include "games/common/levels/ClipCallbacks.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/levels/Step3_Pannik.h"

namespace pannik {

namespace {

namespace cl = common::levels;

// The bodies are shown inside the face clip; the table level holds the face.
constexpr cl::Up kTable{2, 2};

// The level's counter of a treat's passes is never set back: each treat is
// asked for once per level.
constexpr cl::Passes<Step3_Pannik> kLollyPasses{
    .counter = &Step3_Pannik::lollyCnt, .count = 2, .reset = false};
constexpr cl::Passes<Step3_Pannik> kTeddyPasses{
    .counter = &Step3_Pannik::teddyCnt, .count = 3, .reset = false};

// Frame 1 of the wipe box clips: stopped, and one tappable object.
void stopAsButton(engine::MovieClip& clip, int frame) {
  cl::atFrame(clip, frame, [&clip] {
    clip.stop();
    cl::asButton(clip);
  });
}

}  // namespace

bodyBabyeatinglollypopsit_474::bodyBabyeatinglollypopsit_474() {
  cl::cueAt<Step3_Pannik>(*this, 5, "lolly", kTable);
  cl::cueAt<Step3_Pannik>(*this, 13, "lolly", kTable);
  cl::countPasses<Step3_Pannik>(*this, 35, kTable, kLollyPasses,
                                [](Step3_Pannik& level) { level.lollyDone(); });
}

bodyBabyplayingtoysit_475::bodyBabyplayingtoysit_475() {
  cl::countPasses<Step3_Pannik>(*this, 21, kTable, kTeddyPasses, [](Step3_Pannik& level) {
    if (Pannik::soundController)
      Pannik::soundController->stopSound(SoundController_Pannik::SOUND_TEDDY);
    level.teddyDone();
  });
}

wipebox_453::wipebox_453() {
  stopAsButton(*this, 1);
  cl::stopAt(*this, 2);
  cl::stopAt(*this, 3);
}

wipeboxcopy_494::wipeboxcopy_494() {
  stopAsButton(*this, 1);
  stopAsButton(*this, 2);
}

}  // namespace pannik
