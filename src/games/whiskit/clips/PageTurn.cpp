/*
 * Plays the page-turning clip in two places and chooses by what it finds two parents up: the page
 * flip sound and "searchrecipe" in level 2, a silent turn and "recipetalk" on the title screen.
 * Anywhere else the clip just stops at frame 20.
 */
#include "games/whiskit/clips/PageTurn.h"

#include "games/common/levels/ClipCallbacks.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/levels/machinery/LevelHost.h"
#include "games/whiskit/levels/machinery/LevelMachinery.h"
#include "games/whiskit/screens/Welcome_Whiskit.h"
#include "games/whiskit/sound/Effects.h"

namespace whiskit::clips {

namespace {

// The level 2 that holds the clip's host, or null.
machinery::LevelHost* levelTwo(const engine::DisplayObject& clip) {
  // Finding a LevelHost is not enough, because its machinery carries a level number that may
  // differ from 2; the number is checked as well.
  auto* level = common::levels::levelAt<machinery::LevelHost>(clip, 2);
  return level && level->machinery().params().level == 2 ? level : nullptr;
}

}  // namespace

QX_pagemove_590::QX_pagemove_590() {
  addFrameScript(5, [this] {
    if (auto* level = levelTwo(*this)) level->playEffects("pageflip");
  });
  addFrameScript(20, [this] {
    stop();
    auto* host = dynamic_cast<engine::MovieClip*>(parent());
    if (!host) return;
    if (levelTwo(*this)) {
      effects::stop(SoundController_Whiskit::SOUND_PAGEFLIP);
      host->gotoAndStop("searchrecipe");
    } else if (common::levels::levelAt<Welcome_Whiskit>(*this, 2)) {
      host->gotoAndStop("recipetalk");
    }
  });
}

}  // namespace whiskit::clips
