/*
 * Runs the panel shown at the end of a level and the stars inside it. The star clip waits on its
 * first frame until the panel reaches frame 15 and plays it from frame 2. The stars then stop at a
 * frame chosen by the static rating Whiskit::star, and only at that stop is Whiskit::clickLevelup
 * set.
 */
#include "games/whiskit/clips/LevelUpPanel.h"

#include "engine/runtime/Runtime.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/common/levels/SceneLookup.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/sound/Effects.h"

namespace whiskit::clips {

namespace {

using SC = SoundController_Whiskit;

void showPointer() {
  engine::Runtime::current().pointer().setCursorVisible(true);
}

}  // namespace

Levelup_290::Levelup_290() {
  addFrameScript(1, [this] {
    stop();
    showPointer();
    setMouseEnabled(false);
    setMouseChildren(true);
  });
  // Frame 2 would hand the host a pop-up call; this system's host has none.
  addFrameScript(15, [this] {
    stop();
    if (auto* stars = common::levels::clipAt(*this, "scoreBox.mySmiley")) stars->gotoAndPlay(2);
    showPointer();
    setMouseEnabled(true);
  });
}

star_appe4_01_293::star_appe4_01_293() {
  common::levels::stopAt(*this, 1);
  addFrameScript(2, [] { effects::play(SC::SOUND_STAR1); });
  // A rating of 3 stops here after one sound and a rating of 2 stops at frame 12 after two; with
  // another value the clip runs on to frame 18.
  addFrameScript(7, [this] {
    if (Whiskit::star == 3) starsShown();
  });
  addFrameScript(8, [] { effects::play(SC::SOUND_STAR2); });
  addFrameScript(12, [this] {
    if (Whiskit::star == 2) starsShown();
  });
  addFrameScript(13, [] { effects::play(SC::SOUND_STAR3); });
  addFrameScript(18, [this] { starsShown(); });
}

void star_appe4_01_293::starsShown() {
  stop();
  Whiskit::clickLevelup = true;
}

void registerLevelUpPanel(engine::ModuleRegistrar& r) {
  r.registerClass<Levelup_290>("Levelup_290");
  r.registerClass<star_appe4_01_293>("star_appe4_01_293");
}

}  // namespace whiskit::clips
