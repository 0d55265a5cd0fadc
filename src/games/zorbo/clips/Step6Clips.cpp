#include "games/zorbo/clips/Step6Clips.h"

#include "games/common/levels/ClipCallbacks.h"
#include "games/common/levels/SceneLookup.h"
#include "games/zorbo/clips/AlienJumps.h"
#include "games/zorbo/levels/Step4_Zorbo.h"
#include "games/zorbo/levels/Step5_Zorbo.h"
#include "games/zorbo/levels/Step6_Zorbo.h"

namespace zorbo::clips {

namespace {

using common::levels::stopAt;

constexpr int kOwnerUp = 2;

Step6_Zorbo* scene(engine::MovieClip& clip) {
  return common::levels::levelAt<Step6_Zorbo>(clip, kOwnerUp);
}

void cueAt(engine::MovieClip& clip, int frame, const char* cue) {
  clip.addFrameScript(frame, [&clip, cue] {
    if (auto* s = scene(clip)) s->playEffects(cue);
  });
}

void endAt(engine::MovieClip& clip, int frame, void (Step6_Zorbo::*then)()) {
  clip.addFrameScript(frame, [&clip, then] {
    clip.stop();
    if (auto* s = scene(clip)) (s->*then)();
  });
}

}  // namespace

panel_875::panel_875() {
  stopAt(*this, 1);
  endAt(*this, 5, &Step6_Zorbo::afterPanelOut);
  addFrameScript(6, [this] {
    if (auto* s = scene(*this)) s->m.to("reporter", "normal");
  });
  endAt(*this, 16, &Step6_Zorbo::comeToStep1);
}

Nanny_Talking_on_Tv_885::Nanny_Talking_on_Tv_885() {
  cueAt(*this, 4, "reporter");
  // The presenter talks once, then the panel slides out.
  addFrameScript(27, [this] {
    stop();
    auto* s = scene(*this);
    if (!s) return;
    if (++s->laughCnt == 1) {
      if (auto* panel = s->m.clip("newsPanel.panel")) panel->gotoAndPlay("goOff");
    } else {
      gotoAndPlay("talk");
    }
  });
}

Mc_Zip_734::Mc_Zip_734() {
  endAt(*this, 5, &Step6_Zorbo::afterEnterInRoom);
}

Babystnd_surprise_for_alien_747::Babystnd_surprise_for_alien_747() {
  cueAt(*this, 5, "toviSays_surprise");
  endAt(*this, 55, &Step6_Zorbo::afterToviAction);
}

Baby_stand_take_fgh_733::Baby_stand_take_fgh_733() {
  cueAt(*this, 5, "toviSays_letsGo");
  addFrameScript(40, [this] {
    stop();
    auto* s = scene(*this);
    if (!s) return;
    s->m.to("alien", "sayYes");
    if (auto* heroine = parent() ? parent()->asMovieClip() : nullptr)
      heroine->gotoAndStop("normalLookingAtAlienWithBP");
  });
}

Mc_alien_Happy_611::Mc_alien_Happy_611() {
  cueAt(*this, 11, "alienSays_positive");
  cueAt(*this, 17, "alienSays_positive");
  endAt(*this, 26, &Step6_Zorbo::afterAlienHappy);
}

MC_Rocket_Go_Erth_830::MC_Rocket_Go_Erth_830() {
  stopAt(*this, 1);
  addFrameScript(3, [this] {
    if (auto* s = scene(*this)) s->playEffects("spaceship_go");
    if (auto* p = common::levels::levelAt<Step4_Zorbo>(*this, kOwnerUp))
      p->playEffects("spaceship_go");
  });
  addFrameScript(46, [this] {
    stop();
    if (auto* s = scene(*this)) s->afterFlyingRocket();
    if (auto* p = common::levels::levelAt<Step4_Zorbo>(*this, kOwnerUp)) p->afterFlyingRocket();
  });
}

MC_Rocket_818::MC_Rocket_818() {
  stopAt(*this, 1);
  cueAt(*this, 4, "spaceship_go");
  addFrameScript(35, [this] {
    if (auto* inside = common::levels::clipAt(*this, "body.toviInside"))
      inside->gotoAndStop("blank");
  });
  endAt(*this, 38, &Step6_Zorbo::afterRocketComeDown);
}

Mc_alien_jump___clap_719::Mc_alien_jump___clap_719() {
  // On the planet it jumps twice, the fun sound on the first pass only.
  for (int frame : {4, 20})
    addFrameScript(frame, [this] {
      if (auto* s = scene(*this)) s->playEffects("alienFun");
      auto* p = common::levels::levelAt<Step4_Zorbo>(*this, kOwnerUp);
      if (p && p->laughCnt == 0) p->playEffects("alienFun");
      if (auto* c = common::levels::levelAt<Step5_Zorbo>(*this, kOwnerUp))
        c->playEffects("alienFun");
    });
  addFrameScript(39, [this] {
    stop();
    if (auto* s = scene(*this)) s->afterAlienExp();
    // On the planet and in the cockpit it jumps twice, then goes on.
    countJumpPass(*this);
  });
}

void registerStep6Clips(engine::ModuleRegistrar& r) {
  r.registerClass<panel_875>("panel_875");
  r.registerClass<Nanny_Talking_on_Tv_885>("Nanny_Talking_on_Tv_885");
  r.registerClass<Mc_Zip_734>("Mc_Zip_734");
  r.registerClass<Babystnd_surprise_for_alien_747>("Babystnd_surprise_for_alien_747");
  r.registerClass<Baby_stand_take_fgh_733>("Baby_stand_take_fgh_733");
  r.registerClass<Mc_alien_Happy_611>("Mc_alien_Happy_611");
  r.registerClass<MC_Rocket_Go_Erth_830>("MC_Rocket_Go_Erth_830");
  r.registerClass<MC_Rocket_818>("MC_Rocket_818");
  r.registerClass<Mc_alien_jump___clap_719>("Mc_alien_jump___clap_719");
}

}  // namespace zorbo::clips
