#include "games/pannik/clips/level3/Level3Clips.h"

#include "games/pannik/Pannik.h"
#include "games/pannik/levels/Step3_Pannik.h"

namespace pannik {

namespace {

// The table level that holds a body shown inside its face clip.
Step3_Pannik* owningLevel(const engine::MovieClip& body) {
  auto* face = body.parent();
  return face ? dynamic_cast<Step3_Pannik*>(face->parent()) : nullptr;
}

// A clip whose parts take no taps of their own, shown with a button cursor.
void actAsOneButton(engine::MovieClip& clip) {
  clip.stop();
  clip.setMouseChildren(false);
  clip.setButtonMode(true);
}

}  // namespace

bodyBabyeatinglollypopsit_474::bodyBabyeatinglollypopsit_474() {
  auto lick = [this] {
    if (auto* level = owningLevel(*this)) level->playEffects("lolly");
  };
  addFrameScript(5, lick);
  addFrameScript(13, lick);
  addFrameScript(35, [this] {
    auto* level = owningLevel(*this);
    if (!level) return;
    if (++level->lollyCnt == 2) {
      stop();
      level->lollyDone();
    }
  });
}

bodyBabyplayingtoysit_475::bodyBabyplayingtoysit_475() {
  addFrameScript(21, [this] {
    auto* level = owningLevel(*this);
    if (!level) return;
    if (++level->teddyCnt == 3) {
      stop();
      if (Pannik::soundController)
        Pannik::soundController->stopSound(SoundController_Pannik::SOUND_TEDDY);
      level->teddyDone();
    }
  });
}

wipebox_453::wipebox_453() {
  addFrameScript(1, [this] { actAsOneButton(*this); });
  addFrameScript(2, [this] { stop(); });
  addFrameScript(3, [this] { stop(); });
}

wipeboxcopy_494::wipeboxcopy_494() {
  addFrameScript(1, [this] { actAsOneButton(*this); });
  addFrameScript(2, [this] { actAsOneButton(*this); });
}

}  // namespace pannik
