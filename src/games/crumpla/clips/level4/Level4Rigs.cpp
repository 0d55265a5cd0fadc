#include "games/crumpla/Crumpla.h"
#include "games/crumpla/clips/level4/Level4Clips.h"

namespace crumpla::clips {

namespace {

using SC = SoundController_Crumpla;
constexpr int kNoVoice = -1;

}  // namespace

// 41 frames; 37 has no script. Frames 1 to 8 are normal, cry, laugh twice,
// watch, tense, sobbing and clap; 28 claps and 35 laughs too.
tji_04_1149::tji_04_1149()
    : StateClip(41, {},
                {{4, SC::SOUND_LAUGH},
                 {5, SC::SOUND_WATCH},
                 {6, SC::SOUND_TENSED},
                 {7, SC::SOUND_SOB},
                 {8, SC::SOUND_CLAP},
                 {28, SC::SOUND_CLAP},
                 {35, SC::SOUND_LAUGH}},
                {37}) {}

// 7 frames: normal, cry, laugh, watch, tense, sobbing, and one without a voice.
tjitoopendoor_1128::tjitoopendoor_1128() : StateClip(7, {}, {{7, kNoVoice}}) {}

// Mia's rig: 20 frames, 18 without a script; arriving at a frame stops her
// three voices but the frame's own.
Bella_1296::Bella_1296() {
  struct Own {
    int frame, id;
  };
  constexpr Own kOwn[] = {{3, SC::SOUND_MIALAUGH},
                          {4, SC::SOUND_MIATENSED},
                          {11, SC::SOUND_MIATENSED},
                          {5, SC::SOUND_MIASOBBING}};
  for (int frame = 1; frame <= 20; ++frame) {
    if (frame == 18) continue;
    int own = kNoVoice;
    for (const Own& o : kOwn)
      if (o.frame == frame) own = o.id;
    addFrameScript(frame, [this, frame, own] {
      if (frame == 1) stop();
      if (!Crumpla::soundController) return;
      for (int id : {SC::SOUND_MIATENSED, SC::SOUND_MIASOBBING, SC::SOUND_MIALAUGH})
        if (id != own) Crumpla::soundController->stopSound(id);
    });
  }
}

}  // namespace crumpla::clips
