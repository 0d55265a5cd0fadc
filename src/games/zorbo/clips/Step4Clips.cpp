#include "games/zorbo/clips/Step4Clips.h"

#include "games/common/levels/ClipCallbacks.h"
#include "games/common/levels/SceneLookup.h"
#include "games/zorbo/clips/AlienJumps.h"
#include "games/zorbo/levels/Step4_Zorbo.h"
#include "games/zorbo/levels/Step5_Zorbo.h"
#include "games/zorbo/screens/Welcome_Zorbo.h"

namespace zorbo::clips {

namespace {

using common::levels::levelAt;
using common::levels::stopAt;

Step4_Zorbo* planet(engine::MovieClip& clip, int up = 2) {
  return levelAt<Step4_Zorbo>(clip, up);
}

void cueAt(engine::MovieClip& clip, int frame, const char* cue) {
  clip.addFrameScript(frame, [&clip, cue] {
    if (auto* s = planet(clip)) s->playEffects(cue);
  });
}

void endAt(engine::MovieClip& clip, int frame, void (Step4_Zorbo::*then)()) {
  clip.addFrameScript(frame, [&clip, then] {
    clip.stop();
    if (auto* s = planet(clip)) (s->*then)();
  });
}

// The heroine's planet clips that the cockpit plays too: they go on there at
// their last frame.
void endHereOrInTheCockpitAt(engine::MovieClip& clip, int frame) {
  clip.addFrameScript(frame, [&clip] {
    clip.stop();
    if (auto* s = planet(clip))
      s->afterToviAction();
    else if (auto* c = levelAt<Step5_Zorbo>(clip, 2))
      c->afterToviAction();
  });
}

// Stops at `frame` and sends the character holding the clip to `label`.
void endWithParentAt(engine::MovieClip& clip, int frame, const char* label) {
  clip.addFrameScript(frame, [&clip, label] {
    clip.stop();
    if (!planet(clip)) return;
    if (auto* holder = clip.parent() ? clip.parent()->asMovieClip() : nullptr)
      holder->gotoAndStop(label);
  });
}

}  // namespace

Babystnd_Isthisyourplanet_007_743::Babystnd_Isthisyourplanet_007_743() {
  addFrameScript(6, [this] {
    if (auto* s = planet(*this))
      s->playEffects("ToviSays_isYourPlanet");
    else if (auto* c = levelAt<Step5_Zorbo>(*this, 2))
      c->playEffects("ToviSays_isYourPlanet");
  });
  endHereOrInTheCockpitAt(*this, 47);
}

Babystnd_says_bye_s4_745::Babystnd_says_bye_s4_745() {
  cueAt(*this, 6, "ToviSays_bye");
  endHereOrInTheCockpitAt(*this, 44);
}

Babystnd_thanx_744::Babystnd_thanx_744() {
  cueAt(*this, 5, "ToviSays_thanku");
  endHereOrInTheCockpitAt(*this, 30);
}

Babystnd_Hand_waving_746::Babystnd_Hand_waving_746() {
  stopAt(*this, 1);
  endAt(*this, 31, &Step4_Zorbo::afterToviAction);
}

Babystnd3_4_Get_Frame_755::Babystnd3_4_Get_Frame_755() {
  endAt(*this, 14, &Step4_Zorbo::afterToviAction);
}

Babystnd3_4_Shout_blix_blix_752::Babystnd3_4_Shout_blix_blix_752() {
  // One pass of the call, counted on the scene's scheduler count.
  addFrameScript(45, [this] {
    stop();
    if (auto* welcome = levelAt<Welcome_Zorbo>(*this, 2)) {
      welcome->callNextActivity();
      return;
    }
    auto* s = planet(*this);
    if (!s) return;
    if (++s->m.loopCnt == 1) {
      s->m.loopCnt = 0;
      s->afterToviAction();
    } else {
      gotoAndPlay(2);
    }
  });
}

sDJHNFGRWJ_753::sDJHNFGRWJ_753() {
  addFrameScript(12, [this] {
    if (auto* welcome = levelAt<Welcome_Zorbo>(*this, 3)) {
      welcome->playEffects("toviSays_blix");
    } else if (auto* s = planet(*this, 3)) {
      s->playEffects("toviSays_blix");
    }
  });
}

Mc_alien_Looking_here_N_There_711::Mc_alien_Looking_here_N_There_711() {
  cueAt(*this, 6, "alienExcited");
  endWithParentAt(*this, 30, "runAway");
}

mc_Run_Away_710::mc_Run_Away_710() {
  cueAt(*this, 2, "alien_run1");
  endAt(*this, 31, &Step4_Zorbo::callNextAlienRun);
  cueAt(*this, 37, "alien_run2");
  addFrameScript(40, [this] {
    if (auto* s = planet(*this)) s->m.to("tovi", "finding");
  });
  endAt(*this, 59, &Step4_Zorbo::afterAlienAction);
}

Mc_alien_Normal_Holding_Snap_appear_inScreen_712::
    Mc_alien_Normal_Holding_Snap_appear_inScreen_712() {
  cueAt(*this, 5, "toviSays_surprise");
  endAt(*this, 21, &Step4_Zorbo::afterAlienAction);
}

Mc_alien_Normal_Holding_Snap_magic_in_photo_713::Mc_alien_Normal_Holding_Snap_magic_in_photo_713() {
  cueAt(*this, 14, "magicRays");
  cueAt(*this, 25, "stopMagicRays");
  endWithParentAt(*this, 33, "comeNearTovi");
}

mc_NEar_Go__TOvaa_715::mc_NEar_Go__TOvaa_715() {
  endAt(*this, 8, &Step4_Zorbo::afterStopNearTovi);
}

Mc_alien_Stop_02_717::Mc_alien_Stop_02_717() {
  endWithParentAt(*this, 12, "giveToTovi");
}

Mc_alien_Give_Tovaa__718::Mc_alien_Give_Tovaa__718() {
  addFrameScript(2, [this] {
    auto* s = planet(*this);
    if (!s) return;
    s->m.to("tovi", "pickPhoto");
    s->playEffects("laugh");
  });
  endWithParentAt(*this, 16, "normalWithoutBP");
}

mc_NEar_Go__TOvaacopyfhgfh_716::mc_NEar_Go__TOvaacopyfhgfh_716() {
  endAt(*this, 8, &Step4_Zorbo::afterAlienAction);
}

Mc_alien_Hand_Waving_Look_at_TOvaa_705::Mc_alien_Hand_Waving_Look_at_TOvaa_705() {
  addFrameScript(31, [this] {
    stop();
    auto* s = planet(*this);
    if (!s) return;
    if (s->againActivity) {
      s->afterAlienAction();
    } else if (auto* alien = parent() ? parent()->asMovieClip() : nullptr) {
      alien->gotoAndStop("normalWithoutBP");
    }
  });
}

// The alien's jump: twice on the planet and in the cockpit, then on; on the
// win screen for as long as the screen shows.
Mc_alien_Jumping_704::Mc_alien_Jumping_704() {
  addFrameScript(46, [this] {
    stop();
    if (!countJumpPass(*this)) jumpAgainOnTheWinScreen(*this);
  });
}

void registerStep4Clips(engine::ModuleRegistrar& r) {
  r.registerClass<Babystnd_Isthisyourplanet_007_743>("Babystnd_Isthisyourplanet_007_743");
  r.registerClass<Babystnd_says_bye_s4_745>("Babystnd_says_bye_s4_745");
  r.registerClass<Babystnd_thanx_744>("Babystnd_thanx_744");
  r.registerClass<Babystnd_Hand_waving_746>("Babystnd_Hand_waving_746");
  r.registerClass<Babystnd3_4_Get_Frame_755>("Babystnd3_4_Get_Frame_755");
  r.registerClass<Babystnd3_4_Shout_blix_blix_752>("Babystnd3_4_Shout_blix_blix_752");
  r.registerClass<sDJHNFGRWJ_753>("sDJHNFGRWJ_753");
  r.registerClass<Mc_alien_Looking_here_N_There_711>("Mc_alien_Looking_here_N_There_711");
  r.registerClass<mc_Run_Away_710>("mc_Run_Away_710");
  r.registerClass<Mc_alien_Normal_Holding_Snap_appear_inScreen_712>(
      "Mc_alien_Normal_Holding_Snap_appear_inScreen_712");
  r.registerClass<Mc_alien_Normal_Holding_Snap_magic_in_photo_713>(
      "Mc_alien_Normal_Holding_Snap_magic_in_photo_713");
  r.registerClass<mc_NEar_Go__TOvaa_715>("mc_NEar_Go__TOvaa_715");
  r.registerClass<Mc_alien_Stop_02_717>("Mc_alien_Stop_02_717");
  r.registerClass<Mc_alien_Give_Tovaa__718>("Mc_alien_Give_Tovaa__718");
  r.registerClass<mc_NEar_Go__TOvaacopyfhgfh_716>("mc_NEar_Go__TOvaacopyfhgfh_716");
  r.registerClass<Mc_alien_Hand_Waving_Look_at_TOvaa_705>("Mc_alien_Hand_Waving_Look_at_TOvaa_705");
  r.registerClass<Mc_alien_Jumping_704>("Mc_alien_Jumping_704");
}

}  // namespace zorbo::clips
