#include "games/zorbo/clips/Step5Clips.h"

#include <string>

#include "games/common/levels/ClipCallbacks.h"
#include "games/common/levels/SceneLookup.h"
#include "games/zorbo/levels/Step4_Zorbo.h"
#include "games/zorbo/levels/Step5_Zorbo.h"

namespace zorbo::clips {

namespace {

using common::levels::levelAt;
using common::levels::stopAt;

Step5_Zorbo* cockpit(engine::MovieClip& clip) {
  return levelAt<Step5_Zorbo>(clip, 2);
}

void cueAt(engine::MovieClip& clip, int frame, const char* cue) {
  clip.addFrameScript(frame, [&clip, cue] {
    if (auto* s = cockpit(clip)) s->playEffects(cue);
  });
}

void endAt(engine::MovieClip& clip, int frame, void (Step5_Zorbo::*then)()) {
  clip.addFrameScript(frame, [&clip, then] {
    clip.stop();
    if (auto* s = cockpit(clip)) (s->*then)();
  });
}

// A heroine's clip: its cue at `cueFrame` (none at 0), the end at `last`.
void heroine(engine::MovieClip& clip, int cueFrame, const char* cue, int last) {
  if (cueFrame > 0) cueAt(clip, cueFrame, cue);
  endAt(clip, last, &Step5_Zorbo::afterToviAction);
}

// Stops at `frame`, counts a pass on `count` and, at `passes`, starts it
// again and plays from `done`; else plays from `again`.
void loopAt(engine::MovieClip& clip, int frame, int Step5_Zorbo::*count, int passes,
            std::string done, std::string again) {
  clip.addFrameScript(frame, [&clip, count, passes, done, again] {
    clip.stop();
    auto* s = cockpit(clip);
    if (!s) return;
    if (++(s->*count) == passes) {
      s->*count = 0;
      clip.gotoAndPlay(done);
    } else {
      clip.gotoAndPlay(again);
    }
  });
}

// A body in the view: holds at `hold` until played on, and at `last` turns
// the view to the open star field.
void body(engine::MovieClip& clip, int hold, int last) {
  stopAt(clip, hold);
  clip.addFrameScript(last, [&clip] {
    clip.stop();
    if (auto* view = clip.parent() ? clip.parent()->asMovieClip() : nullptr)
      view->gotoAndStop("allStars");
  });
}

}  // namespace

Baby_Pullsthelever_782::Baby_Pullsthelever_782() {
  addFrameScript(4, [this] {
    if (auto* s = cockpit(*this))
      if (auto* lever = s->m.find("lever1")) lever->setVisible(false);
  });
  heroine(*this, 8, "handle", 13);
}

Baby_Pullsthelever_Lift_Right_795::Baby_Pullsthelever_Lift_Right_795() {
  addFrameScript(9, [this] {
    if (auto* s = cockpit(*this)) s->setBGHorizontal();
  });
  loopAt(*this, 16, &Step5_Zorbo::laughCnt, 6, "continue", "Loop");
  endAt(*this, 28, &Step5_Zorbo::afterToviAction);
}

Baby_Stop_793::Baby_Stop_793() {
  heroine(*this, 7, "handle", 16);
}
Baby_Say_to_Moun_789::Baby_Say_to_Moun_789() {
  heroine(*this, 5, "ToviSays_yesIknow", 35);
}
Baby_Say_we_vesomething0_790::Baby_Say_we_vesomething0_790() {
  heroine(*this, 5, "ToviSays_planetIdentified", 36);
}
Baby_Say_we_vesomething2_791::Baby_Say_we_vesomething2_791() {
  heroine(*this, 5, "ToviSays_planetIdentified2", 35);
}

Babystnd_Isthisyourplanetlittlealien__02_736::Babystnd_Isthisyourplanetlittlealien__02_736() {
  // Asked in the cockpit or on the planet; only the cockpit goes on from it.
  addFrameScript(6, [this] {
    if (auto* s = cockpit(*this))
      s->playEffects("ToviSays_isYourPlanet");
    else if (auto* p = levelAt<Step4_Zorbo>(*this, 2))
      p->playEffects("ToviSays_isYourPlanet");
  });
  endAt(*this, 38, &Step5_Zorbo::afterToviAction);
}

Baby_Say_Found_Planet0_792::Baby_Say_Found_Planet0_792() {
  heroine(*this, 4, "ToviSays_planetFound", 34);
}
Baby_Bye_0_794::Baby_Bye_0_794() {
  heroine(*this, 8, "tovi_bye", 24);
}
Baby_Preparingfortakeoff_775::Baby_Preparingfortakeoff_775() {
  heroine(*this, 10, "slideArrange", 42);
}
Baby_Shaking_Space_Ship_787::Baby_Shaking_Space_Ship_787() {
  heroine(*this, 0, "", 31);
}
Mc_Baby_insiderocket_773::Mc_Baby_insiderocket_773() {
  heroine(*this, 0, "", 11);
}

Mc_alien_Shaking0_700::Mc_alien_Shaking0_700() {
  // Shakes until its seat plays it on from "continue", then sits still.
  addFrameScript(19, [this] {
    stop();
    if (cockpit(*this)) gotoAndPlay(std::string("Loop"));
  });
  addFrameScript(26, [this] {
    stop();
    if (auto* seat = parent() ? parent()->asMovieClip() : nullptr) seat->gotoAndStop("normal");
  });
}

Mc_alien_Show_Snap_701::Mc_alien_Show_Snap_701() {
  addFrameScript(7, [this] {
    if (auto* s = cockpit(*this); s && s->laughCnt == 0) s->playEffects("alien_ohh");
  });
  loopAt(*this, 12, &Step5_Zorbo::laughCnt, 4, "continue", "Loop");
  addFrameScript(18, [this] {
    stop();
    auto* s = cockpit(*this);
    if (!s) return;
    if (++s->animCnt == 2) {
      s->animCnt = 0;
      s->afterAlienAction();
    } else {
      gotoAndPlay(2);
    }
  });
}

Mc_alien_Show_Snap_N_Match_703::Mc_alien_Show_Snap_N_Match_703() {
  loopAt(*this, 16, &Step5_Zorbo::laughCnt, 2, "Loop2", "Loop");
  addFrameScript(17, [this] {
    if (auto* s = cockpit(*this); s && s->laughCnt == 0) s->playEffects("alienNo");
  });
  loopAt(*this, 22, &Step5_Zorbo::laughCnt, 4, "continue", "Loop2");
  endAt(*this, 27, &Step5_Zorbo::afterAlienAction);
}

MC_Grha_01_687::MC_Grha_01_687() {
  body(*this, 5, 42);
}
grahsdf_686::grahsdf_686() {
  body(*this, 4, 47);
}
Mc_Popup_2_809::Mc_Popup_2_809() {
  stopAt(*this, 1);
}

void registerStep5Clips(engine::ModuleRegistrar& r) {
  r.registerClass<Baby_Pullsthelever_782>("Baby_Pullsthelever_782");
  r.registerClass<Baby_Pullsthelever_Lift_Right_795>("Baby_Pullsthelever_Lift_Right_795");
  r.registerClass<Baby_Stop_793>("Baby_Stop_793");
  r.registerClass<Baby_Say_to_Moun_789>("Baby_Say_to_Moun_789");
  r.registerClass<Baby_Say_we_vesomething0_790>("Baby_Say_we_vesomething0_790");
  r.registerClass<Baby_Say_we_vesomething2_791>("Baby_Say_we_vesomething2_791");
  r.registerClass<Babystnd_Isthisyourplanetlittlealien__02_736>(
      "Babystnd_Isthisyourplanetlittlealien__02_736");
  r.registerClass<Baby_Say_Found_Planet0_792>("Baby_Say_Found_Planet0_792");
  r.registerClass<Baby_Bye_0_794>("Baby_Bye_0_794");
  r.registerClass<Baby_Preparingfortakeoff_775>("Baby_Preparingfortakeoff_775");
  r.registerClass<Baby_Shaking_Space_Ship_787>("Baby_Shaking_Space_Ship_787");
  r.registerClass<Mc_Baby_insiderocket_773>("Mc_Baby_insiderocket_773");
  r.registerClass<Mc_alien_Shaking0_700>("Mc_alien_Shaking0_700");
  r.registerClass<Mc_alien_Show_Snap_701>("Mc_alien_Show_Snap_701");
  r.registerClass<Mc_alien_Show_Snap_N_Match_703>("Mc_alien_Show_Snap_N_Match_703");
  r.registerClass<MC_Grha_01_687>("MC_Grha_01_687");
  r.registerClass<grahsdf_686>("grahsdf_686");
  r.registerClass<Mc_Popup_2_809>("Mc_Popup_2_809");
}

}  // namespace zorbo::clips
