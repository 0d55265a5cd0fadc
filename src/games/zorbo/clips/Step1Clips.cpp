#include "games/zorbo/clips/Step1Clips.h"

#include <string>

#include "games/common/levels/ClipCallbacks.h"
#include "games/zorbo/levels/Step1_Zorbo.h"

namespace zorbo::clips {

namespace {

using common::levels::levelAt;
using common::levels::stopAt;

constexpr int kParent = 1;
constexpr int kGrandparent = 2;

Step1_Zorbo* scene(engine::MovieClip& clip, int up) {
  return levelAt<Step1_Zorbo>(clip, up);
}

void cueAt(engine::MovieClip& clip, int frame, int up, const char* cue) {
  clip.addFrameScript(frame, [&clip, up, cue] {
    if (auto* s = scene(clip, up)) s->playEffects(cue);
  });
}

// Stops at `frame` and calls the scene's `method` (the clip has finished).
void endAt(engine::MovieClip& clip, int frame, int up, const char* method) {
  clip.addFrameScript(frame, [&clip, up, method] {
    clip.stop();
    if (auto* s = scene(clip, up)) s->callLevel(method);
  });
}

// A speech clip: its cue at `cueFrame`, and the call-back at its last frame.
void speech(engine::MovieClip& clip, int cueFrame, const char* cue, int last, const char* method) {
  cueAt(clip, cueFrame, kGrandparent, cue);
  endAt(clip, last, kGrandparent, method);
}

engine::MovieClip* parentClip(engine::MovieClip& clip) {
  return clip.parent() ? clip.parent()->asMovieClip() : nullptr;
}

}  // namespace

Baby_Sit_3_4_Take_Remote_986::Baby_Sit_3_4_Take_Remote_986() {
  cueAt(*this, 12, kGrandparent, "remoteSound");
  addFrameScript(14, [this] {
    if (auto* s = scene(*this, kGrandparent)) s->afterChangingChannel();
  });
  addFrameScript(18, [this] {
    if (auto* s = scene(*this, kGrandparent))
      if (auto* remote = s->m.clip("remote")) remote->gotoAndStop(1);
  });
  addFrameScript(21, [this] {
    stop();
    auto* holder = parentClip(*this);
    if (holder && scene(*this, kGrandparent)) holder->gotoAndStop("watchingTV");
  });
}

Baby_Sit_Say_Ok_Mom_983::Baby_Sit_Say_Ok_Mom_983() {
  speech(*this, 6, "ToviSays_ok", 26, "afterToviTalk");
}

Baby_Sit_Say_dontknow_Mom_985::Baby_Sit_Say_dontknow_Mom_985() {
  speech(*this, 6, "ToviSays_dontknow", 29, "afterToviTalk");
}

Baby_Sit_Talk_To_User_989::Baby_Sit_Talk_To_User_989() {
  speech(*this, 3, "ToviSays_abtDoor", 36, "afterToviTalk");
}

Baby_stand_Talk_To_User_919::Baby_stand_Talk_To_User_919() {
  speech(*this, 3, "ToviSays_abtDoor", 41, "afterToviTalk");
}

Baby_stand_take_InMyRoom_920::Baby_stand_take_InMyRoom_920() {
  speech(*this, 4, "toviSays_boxInRoom", 47, "afterToviTalk");
}

Babystnd3_4_Dance_917::Babystnd3_4_Dance_917() {
  // Four loops of the dance, then its ending.
  addFrameScript(20, [this] {
    stop();
    auto* s = scene(*this, kGrandparent);
    if (!s) return;
    if (++s->laughCnt == 4) {
      s->laughCnt = 0;
      gotoAndPlay("continue");
    } else {
      gotoAndPlay("Loop");
    }
  });
  endAt(*this, 26, kGrandparent, "afterToviTalk");
}

MC_Tv_894::MC_Tv_894() {
  addFrameScript(1, [this] {
    stop();
    if (auto* s = scene(*this, kParent)) s->playEffects("TVSound");
  });
  cueAt(*this, 2, kParent, "stop_TVSound");
  cueAt(*this, 3, kParent, "stop_TVSound");
}

Mc_Door_knock_892::Mc_Door_knock_892() {
  stopAt(*this, 1);
  cueAt(*this, 3, kParent, "knock");
  // A knock, four quiet passes, and a knock again until the door opens.
  addFrameScript(21, [this] {
    stop();
    auto* s = scene(*this, kParent);
    if (!s) return;
    if (++s->laughCnt == 5) {
      s->laughCnt = 0;
      gotoAndPlay(2);
    } else {
      gotoAndPlay("stop");
    }
  });
}

baby_Talk2mom_904::baby_Talk2mom_904() {
  stopAt(*this, 1);
  endAt(*this, 7, kParent, "afterOpenDoor");
}

nillo_Call_Mom_967::nillo_Call_Mom_967() {
  cueAt(*this, 15, kGrandparent, "niloSays_mumma");
  addFrameScript(36, [this] {
    stop();
    auto* s = scene(*this, kGrandparent);
    if (!s) return;
    s->playEffects("cry_Nilo");
    if (auto* nilo = parentClip(*this)) nilo->gotoAndStop("cry");
  });
}

nillo_Pplayxylophone_959::nillo_Pplayxylophone_959() {
  cueAt(*this, 2, kGrandparent, "xylophone");
  cueAt(*this, 4, kGrandparent, "xylophone2");
}

nillo_hungryanimation_962::nillo_hungryanimation_962() {
  stopAt(*this, 1);
  addFrameScript(26, [this] {
    stop();
    auto* s = scene(*this, kGrandparent);
    if (!s) return;
    if (++s->laughCnt == 2) {
      s->laughCnt = 0;
      if (auto* nilo = parentClip(*this)) nilo->gotoAndStop("normal");
    } else {
      gotoAndPlay(2);
    }
  });
}

mom_Talk_To_Tovi_932::mom_Talk_To_Tovi_932() {
  speech(*this, 3, "momSays_changeChannel", 36, "afterMomAsk");
}

mom_Talk_To_Whatishappening_______935::mom_Talk_To_Whatishappening_______935() {
  speech(*this, 3, "momSays_whatIS", 36, "afterMomAsk");
}

mom_feeding_time_934::mom_feeding_time_934() {
  speech(*this, 3, "momSays_feedingTime", 35, "afterMomAsk");
}

mom_Zip_1005::mom_Zip_1005() {
  cueAt(*this, 2, kGrandparent, "disappear");
  addFrameScript(4, [this] {
    stop();
    if (auto* s = scene(*this, kGrandparent)) s->m.setDemand("askForRemote", 30);
  });
}

void registerStep1Clips(engine::ModuleRegistrar& r) {
  r.registerClass<Baby_Sit_3_4_Take_Remote_986>("Baby_Sit_3_4_Take_Remote_986");
  r.registerClass<Baby_Sit_Say_Ok_Mom_983>("Baby_Sit_Say_Ok_Mom_983");
  r.registerClass<Baby_Sit_Say_dontknow_Mom_985>("Baby_Sit_Say_dontknow_Mom_985");
  r.registerClass<Baby_Sit_Talk_To_User_989>("Baby_Sit_Talk_To_User_989");
  r.registerClass<Baby_stand_Talk_To_User_919>("Baby_stand_Talk_To_User_919");
  r.registerClass<Baby_stand_take_InMyRoom_920>("Baby_stand_take_InMyRoom_920");
  r.registerClass<Babystnd3_4_Dance_917>("Babystnd3_4_Dance_917");
  r.registerClass<MC_Tv_894>("MC_Tv_894");
  r.registerClass<Mc_Door_knock_892>("Mc_Door_knock_892");
  r.registerClass<baby_Talk2mom_904>("baby_Talk2mom_904");
  r.registerClass<nillo_Call_Mom_967>("nillo_Call_Mom_967");
  r.registerClass<nillo_Pplayxylophone_959>("nillo_Pplayxylophone_959");
  r.registerClass<nillo_hungryanimation_962>("nillo_hungryanimation_962");
  r.registerClass<mom_Talk_To_Tovi_932>("mom_Talk_To_Tovi_932");
  r.registerClass<mom_Talk_To_Whatishappening_______935>("mom_Talk_To_Whatishappening_______935");
  r.registerClass<mom_feeding_time_934>("mom_feeding_time_934");
  r.registerClass<mom_Zip_1005>("mom_Zip_1005");
}

}  // namespace zorbo::clips
