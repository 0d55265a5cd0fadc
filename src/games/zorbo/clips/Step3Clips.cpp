#include "games/zorbo/clips/Step3Clips.h"

#include <string>

#include "games/common/levels/ClipCallbacks.h"
#include "games/zorbo/clips/AlienJumps.h"
#include "games/zorbo/levels/Step3_Zorbo.h"

namespace zorbo::clips {

namespace {

using common::levels::levelAt;
using common::levels::stopAt;

constexpr int kParent = 1;
constexpr int kGrandparent = 2;

Step3_Zorbo* scene(engine::MovieClip& clip, int up = kGrandparent) {
  return levelAt<Step3_Zorbo>(clip, up);
}

engine::MovieClip* parentClip(engine::MovieClip& clip) {
  return clip.parent() ? clip.parent()->asMovieClip() : nullptr;
}

void cueAt(engine::MovieClip& clip, int frame, const char* cue, int up = kGrandparent) {
  clip.addFrameScript(frame, [&clip, up, cue] {
    if (auto* s = scene(clip, up)) s->playEffects(cue);
  });
}

// Stops at `frame` and calls the scene's `method` (the clip has finished).
void endAt(engine::MovieClip& clip, int frame, const char* method, int up = kGrandparent) {
  clip.addFrameScript(frame, [&clip, up, method] {
    clip.stop();
    if (auto* s = scene(clip, up)) s->callLevel(method);
  });
}

// A speech clip: its cue at `cueFrame`, and the call-back at its last frame.
void speech(engine::MovieClip& clip, int cueFrame, const char* cue, int last, const char* method) {
  cueAt(clip, cueFrame, cue);
  endAt(clip, last, method);
}

// At `frame` the clip stops and its holder goes to `label`; with `owned`
// only when the clip stands in the scene.
void parentToAt(engine::MovieClip& clip, int frame, const char* label, bool owned = true) {
  clip.addFrameScript(frame, [&clip, label, owned] {
    clip.stop();
    if (owned && !scene(clip)) return;
    if (auto* holder = parentClip(clip)) holder->gotoAndStop(label);
  });
}

// At `frame` the scene's clip at `path` goes to and stops at `label`.
void sceneToAt(engine::MovieClip& clip, int frame, const char* path, const char* label) {
  clip.addFrameScript(frame, [&clip, path, label] {
    if (auto* s = scene(clip)) s->m.to(path, label);
  });
}
void sceneToFrameAt(engine::MovieClip& clip, int frame, const char* path, int to) {
  clip.addFrameScript(frame, [&clip, path, to] {
    if (auto* s = scene(clip))
      if (auto* c = s->m.clip(path)) c->gotoAndStop(to);
  });
}

// A prop that takes taps as one: it stops on its frame 1 and its parts take none.
void prop(engine::MovieClip& clip) {
  clip.addFrameScript(1, [&clip] {
    clip.stop();
    clip.setMouseChildren(false);
  });
}

}  // namespace

// --- level 1 ---

Babystnd_Push_Box_1052::Babystnd_Push_Box_1052() {
  stopAt(*this, 1);
  cueAt(*this, 6, "boxPush");
  cueAt(*this, 12, "boxPush");
  endAt(*this, 35, "afterPushingBox");
}

Babystnd_Zip_zap_1062::Babystnd_Zip_zap_1062() {
  endAt(*this, 3, "afterToviShift");
}

Baby_Remove_Dori_1064::Baby_Remove_Dori_1064() {
  cueAt(*this, 10, "trying");
  // Three tugs at the tape, then the ending.
  addFrameScript(17, [this] {
    stop();
    auto* s = scene(*this);
    if (!s) return;
    if (++s->actCnt == 3) {
      s->actCnt = 0;
      gotoAndPlay("continue");
    } else {
      gotoAndPlay("Loop");
    }
  });
  endAt(*this, 36, "afterOpenBox");
}

Babystnd3_4tovi_Cutting_Box_1068::Babystnd3_4tovi_Cutting_Box_1068() {
  cueAt(*this, 6, "scissor");
  cueAt(*this, 12, "stopScissor");
  sceneToFrameAt(*this, 12, "stand", 1);
  endAt(*this, 18, "afterCuttingBox");
}

MC_Zoom_Box_1189::MC_Zoom_Box_1189() {
  stopAt(*this, 1);
  endAt(*this, 5, "boxZooming", kParent);
  endAt(*this, 9, "boxZooming", kParent);
}

MC_Box_Cutting_Ani_1193::MC_Box_Cutting_Ani_1193() {
  stopAt(*this, 1);
  cueAt(*this, 2, "boxCutting");
  endAt(*this, 8, "boxCuttingAnimation");
  cueAt(*this, 10, "boxCutting");
  sceneToFrameAt(*this, 14, "stand", 1);
  endAt(*this, 16, "boxCuttingAnimation");
}

pencilcase_1186::pencilcase_1186() {
  prop(*this);
}

MC_Wid_Alien_1055::MC_Wid_Alien_1055() {
  sceneToAt(*this, 7, "tovi3", "shockedExp");
  cueAt(*this, 21, "alienScared");
  endAt(*this, 35, "afterAlienComeOut");
}

Babystnd_Horribal_1077::Babystnd_Horribal_1077() {
  cueAt(*this, 12, "scared");
  parentToAt(*this, 20, "getHide", false);
}

Babystnd_Zip_1078::Babystnd_Zip_1078() {
  endAt(*this, 3, "afterHide");
}

Babystnd_Dwn_1080::Babystnd_Dwn_1080() {
  endAt(*this, 5, "afterHideBehind");
}

Mc_alien_Look_Tova_N_Run0_1119::Mc_alien_Look_Tova_N_Run0_1119() {
  sceneToAt(*this, 8, "tovi5", "comeOut");
  cueAt(*this, 11, "alienScared");
  endAt(*this, 22, "afterLookingAtEachOther");
}

Babystnd3_4_horribel_02_1083::Babystnd3_4_horribel_02_1083() {
  parentToAt(*this, 11, "scared", false);
}

Mc_Run_03_1120::Mc_Run_03_1120() {
  endAt(*this, 4, "afterAlienRunAway");
}

Mc_alien_Dwn_0_1121::Mc_alien_Dwn_0_1121() {
  cueAt(*this, 3, "collied_alien");
  sceneToAt(*this, 5, "shelf", "anim");
  sceneToAt(*this, 5, "stand", "blank");
  cueAt(*this, 5, "alienNegative");
  endAt(*this, 21, "afterCollied");
}

MC_sa_1188::MC_sa_1188() {
  // The shelf has tipped over: the stand and the duck lie on the floor.
  addFrameScript(14, [this] {
    stop();
    auto* s = scene(*this);
    if (!s) return;
    for (const char* part : {"shelf.stand", "shelf.duck"})
      if (auto* p = common::levels::findPath(*this, part)) p->setVisible(false);
    s->m.to("duck", "dropped");
    if (auto* stand = s->m.clip("stand")) stand->gotoAndStop(1);
  });
}

Mc_Alien_Wid_1122::Mc_Alien_Wid_1122() {
  addFrameScript(1, [this] {
    if (auto* s = scene(*this); s && ++s->loopCnt10 == 1) s->playEffects("birdFlying");
  });
  addFrameScript(3, [this] {
    if (auto* s = scene(*this); s && s->actCnt == 0) s->m.to("tovi5", "laughAtBed");
  });
  addFrameScript(20, [this] {
    stop();
    auto* s = scene(*this);
    if (!s) return;
    if (++s->actCnt == 1) {
      s->actCnt = 0;
      s->afterBirdAnim();
    } else {
      gotoAndPlay(2);
    }
  });
}

Babystnd3_4_Laf_Back_Cot_1089::Babystnd3_4_Laf_Back_Cot_1089() {
  cueAt(*this, 1, "laugh");
  endAt(*this, 33, "afterExp");
}

Mc_Alien_Look_At_Toy_0_1139::Mc_Alien_Look_At_Toy_0_1139() {
  cueAt(*this, 10, "magicRays");
  sceneToAt(*this, 14, "tovi5", "shockedWithBed");
  sceneToFrameAt(*this, 23, "duck", 4);
  cueAt(*this, 23, "stopmagicRays");
  cueAt(*this, 24, "stopmagicRays");
  parentToAt(*this, 28, "normalWithSmile");
}

Babystnd_surprised_1090::Babystnd_surprised_1090() {
  speech(*this, 11, "shocked", 31, "lookOnToy");
}

Mc_Alien_Look_At_Toy_N_Normalcopy_1161::Mc_Alien_Look_At_Toy_N_Normalcopy_1161() {
  addFrameScript(23, [this] {
    stop();
    auto* s = scene(*this);
    if (!s) return;
    if (++s->loopCnt5 == 1) s->afterMagic();
    gotoAndPlay("Loop");
  });
}

Mc_Alien_Playing_Wid_Alien_1141::Mc_Alien_Playing_Wid_Alien_1141() {
  cueAt(*this, 6, "playingWithToy");
  cueAt(*this, 15, "stopPlayingWithToy");
  // The heroine laughs on the first pass; the sixth lets the player go on.
  addFrameScript(17, [this] {
    stop();
    auto* s = scene(*this);
    if (!s) return;
    const int pass = ++s->actCnt;
    if (pass == 1) {
      s->m.to("tovi5", "laughAtBed");
      s->playEffects("laugh");
    } else if (pass == 6) {
      s->afterPlayingWithtoy();
    }
    gotoAndPlay(2);
  });
}

Babystnd_coughs_1091::Babystnd_coughs_1091() {
  cueAt(*this, 6, "coughing");
  sceneToAt(*this, 20, "alien3", "giveToyToTovi");
  parentToAt(*this, 27, "normalWithBed");
}

Mc_Alien_Playing_Stop_Play__1143::Mc_Alien_Playing_Stop_Play__1143() {
  cueAt(*this, 11, "alienScared");
  sceneToFrameAt(*this, 24, "duck", 1);
  endAt(*this, 26, "afterPutToy");
}

Babystnd_Talk_To_Alien_1092::Babystnd_Talk_To_Alien_1092() {
  speech(*this, 6, "toviSays_whoYou", 42, "afterToviTalk");
}

Mc_alien_Talk_0_1144::Mc_alien_Talk_0_1144() {
  cueAt(*this, 6, "alienTalk");
  // The gibberish loop plays twice, then its ending.
  addFrameScript(22, [this] {
    stop();
    auto* s = scene(*this);
    if (!s) return;
    if (++s->laughCnt == 2) {
      s->laughCnt = 0;
      gotoAndPlay("continue");
    } else {
      gotoAndPlay("Loop");
    }
  });
  endAt(*this, 33, "afterAlienTalk");
}

Babystnd_Talk_To_Alien_02_1107::Babystnd_Talk_To_Alien_02_1107() {
  speech(*this, 4, "toviSays_dontUnderstand", 53, "afterToviTalk");
}

Mc_alien_sadexpression_1145::Mc_alien_sadexpression_1145() {
  cueAt(*this, 5, "alienTense");
  // Two sad passes, then the idea; an alien hint keeps it sad.
  addFrameScript(23, [this] {
    stop();
    auto* s = scene(*this);
    if (!s) return;
    if (!s->isAlienHint && ++s->actCnt == 2) {
      s->actCnt = 0;
      if (auto* alien = parentClip(*this)) alien->gotoAndStop("happyAfterIdea");
      return;
    }
    gotoAndPlay("Loop");
  });
}

Mc_alien_sadexpression_Rpt_1146::Mc_alien_sadexpression_Rpt_1146() {
  endAt(*this, 24, "showIdeaBubble");
}

Mc_alien_got_idea_1147::Mc_alien_got_idea_1147() {
  speech(*this, 1, "ideaBubble", 18, "afterIdea");
}

Mc_alien_Jadduu_1148::Mc_alien_Jadduu_1148() {
  cueAt(*this, 7, "magicRays");
  cueAt(*this, 20, "stopmagicRays");
  addFrameScript(26, [this] {
    stop();
    if (auto* s = scene(*this))
      if (auto* tv = s->m.clip("TVtransition")) tv->gotoAndPlay(2);
  });
}

// --- level 2 ---

Babystnd_Talk_To_Alien_03_1108::Babystnd_Talk_To_Alien_03_1108() {
  speech(*this, 5, "youAreAlien", 33, "afterToviTalk");
}

Babystnd_Talk_To_Alien_name_u_blix_1109::Babystnd_Talk_To_Alien_name_u_blix_1109() {
  speech(*this, 4, "toviSays_name_u_blix", 32, "afterToviTalk");
}

Babystnd_Talk_To_Alien_treat_you_1110::Babystnd_Talk_To_Alien_treat_you_1110() {
  speech(*this, 4, "toviSays_treateYou", 40, "afterToviTalk");
}

firstedbox000_1171::firstedbox000_1171() {
  prop(*this);
}

Babystnd3_4First_AidBox_Open_1103::Babystnd3_4First_AidBox_Open_1103() {
  endAt(*this, 14, "afterHandleAidBox");
}

Mc_alien_Talk_no_1152::Mc_alien_Talk_no_1152() {
  cueAt(*this, 5, "alienNo");
  parentToAt(*this, 27, "pointToWindow");
}

Mc_alien_Poiting_Towards_1160::Mc_alien_Poiting_Towards_1160() {
  endAt(*this, 33, "afterAlienTalk");
}

Mc_alien_Talk_1_1151::Mc_alien_Talk_1_1151() {
  endAt(*this, 51, "afterAlienTalk");
}

Mc_Curtan_1039::Mc_Curtan_1039() {
  prop(*this);
}

MC_Curtan_002_1040::MC_Curtan_002_1040() {
  stopAt(*this, 1);
  cueAt(*this, 3, "curtain");
  stopAt(*this, 37);
}

Mc_alien_CutsGet_disappear_1153::Mc_alien_CutsGet_disappear_1153() {
  speech(*this, 28, "spark", 42, "afterCutsDisappear");
}

Babystnd_shockedExp_1106::Babystnd_shockedExp_1106() {
  endAt(*this, 14, "afterShockedExp");
}

Babystnd_look_alright_now_1105::Babystnd_look_alright_now_1105() {
  speech(*this, 5, "toviSays_lookFine", 43, "afterLookFine");
}

Babystnd_Hi_FivecGHJHGJ_1111::Babystnd_Hi_FivecGHJHGJ_1111() {
  cueAt(*this, 11, "clap");
  cueAt(*this, 15, "stop_clap");
  cueAt(*this, 16, "jump");
  endAt(*this, 19, "afterHighFive");
}

Oinmentcreem000_1174::Oinmentcreem000_1174() {
  prop(*this);
}

votttonbunsh_1179::votttonbunsh_1179() {
  prop(*this);
}

// --- shared with other owners ---

Mc_alien_Jumpingcopy_1162::Mc_alien_Jumpingcopy_1162() {
  addFrameScript(66, [this] {
    stop();
    if (countJumpPass(*this)) return;
    if (auto* s = scene(*this))
      s->afterAlienHappy();
    else
      jumpAgainOnTheWinScreen(*this);
  });
}

void registerStep3Clips(engine::ModuleRegistrar& r) {
  r.registerClass<Babystnd_Push_Box_1052>("Babystnd_Push_Box_1052");
  r.registerClass<Babystnd_Zip_zap_1062>("Babystnd_Zip_zap_1062");
  r.registerClass<Baby_Remove_Dori_1064>("Baby_Remove_Dori_1064");
  r.registerClass<Babystnd3_4tovi_Cutting_Box_1068>("Babystnd3_4tovi_Cutting_Box_1068");
  r.registerClass<MC_Zoom_Box_1189>("MC_Zoom_Box_1189");
  r.registerClass<MC_Box_Cutting_Ani_1193>("MC_Box_Cutting_Ani_1193");
  r.registerClass<pencilcase_1186>("pencilcase_1186");
  r.registerClass<MC_Wid_Alien_1055>("MC_Wid_Alien_1055");
  r.registerClass<Babystnd_Horribal_1077>("Babystnd_Horribal_1077");
  r.registerClass<Babystnd_Zip_1078>("Babystnd_Zip_1078");
  r.registerClass<Babystnd_Dwn_1080>("Babystnd_Dwn_1080");
  r.registerClass<Mc_alien_Look_Tova_N_Run0_1119>("Mc_alien_Look_Tova_N_Run0_1119");
  r.registerClass<Babystnd3_4_horribel_02_1083>("Babystnd3_4_horribel_02_1083");
  r.registerClass<Mc_Run_03_1120>("Mc_Run_03_1120");
  r.registerClass<Mc_alien_Dwn_0_1121>("Mc_alien_Dwn_0_1121");
  r.registerClass<MC_sa_1188>("MC_sa_1188");
  r.registerClass<Mc_Alien_Wid_1122>("Mc_Alien_Wid_1122");
  r.registerClass<Babystnd3_4_Laf_Back_Cot_1089>("Babystnd3_4_Laf_Back_Cot_1089");
  r.registerClass<Mc_Alien_Look_At_Toy_0_1139>("Mc_Alien_Look_At_Toy_0_1139");
  r.registerClass<Babystnd_surprised_1090>("Babystnd_surprised_1090");
  r.registerClass<Mc_Alien_Look_At_Toy_N_Normalcopy_1161>("Mc_Alien_Look_At_Toy_N_Normalcopy_1161");
  r.registerClass<Mc_Alien_Playing_Wid_Alien_1141>("Mc_Alien_Playing_Wid_Alien_1141");
  r.registerClass<Babystnd_coughs_1091>("Babystnd_coughs_1091");
  r.registerClass<Mc_Alien_Playing_Stop_Play__1143>("Mc_Alien_Playing_Stop_Play__1143");
  r.registerClass<Babystnd_Talk_To_Alien_1092>("Babystnd_Talk_To_Alien_1092");
  r.registerClass<Mc_alien_Talk_0_1144>("Mc_alien_Talk_0_1144");
  r.registerClass<Babystnd_Talk_To_Alien_02_1107>("Babystnd_Talk_To_Alien_02_1107");
  r.registerClass<Mc_alien_sadexpression_1145>("Mc_alien_sadexpression_1145");
  r.registerClass<Mc_alien_sadexpression_Rpt_1146>("Mc_alien_sadexpression_Rpt_1146");
  r.registerClass<Mc_alien_got_idea_1147>("Mc_alien_got_idea_1147");
  r.registerClass<Mc_alien_Jadduu_1148>("Mc_alien_Jadduu_1148");
  r.registerClass<Babystnd_Talk_To_Alien_03_1108>("Babystnd_Talk_To_Alien_03_1108");
  r.registerClass<Babystnd_Talk_To_Alien_name_u_blix_1109>(
      "Babystnd_Talk_To_Alien_name_u_blix_1109");
  r.registerClass<Babystnd_Talk_To_Alien_treat_you_1110>("Babystnd_Talk_To_Alien_treat_you_1110");
  r.registerClass<firstedbox000_1171>("firstedbox000_1171");
  r.registerClass<Babystnd3_4First_AidBox_Open_1103>("Babystnd3_4First_AidBox_Open_1103");
  r.registerClass<Mc_alien_Talk_no_1152>("Mc_alien_Talk_no_1152");
  r.registerClass<Mc_alien_Poiting_Towards_1160>("Mc_alien_Poiting_Towards_1160");
  r.registerClass<Mc_alien_Talk_1_1151>("Mc_alien_Talk_1_1151");
  r.registerClass<Mc_Curtan_1039>("Mc_Curtan_1039");
  r.registerClass<MC_Curtan_002_1040>("MC_Curtan_002_1040");
  r.registerClass<Mc_alien_CutsGet_disappear_1153>("Mc_alien_CutsGet_disappear_1153");
  r.registerClass<Babystnd_shockedExp_1106>("Babystnd_shockedExp_1106");
  r.registerClass<Babystnd_look_alright_now_1105>("Babystnd_look_alright_now_1105");
  r.registerClass<Babystnd_Hi_FivecGHJHGJ_1111>("Babystnd_Hi_FivecGHJHGJ_1111");
  r.registerClass<Oinmentcreem000_1174>("Oinmentcreem000_1174");
  r.registerClass<votttonbunsh_1179>("votttonbunsh_1179");
  r.registerClass<Mc_alien_Jumpingcopy_1162>("Mc_alien_Jumpingcopy_1162");
}

}  // namespace zorbo::clips
