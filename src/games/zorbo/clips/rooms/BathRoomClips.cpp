#include "games/zorbo/clips/rooms/BathRoomClips.h"
#include "games/zorbo/clips/rooms/RoomClipSteps.h"

#include <string>
#include <string_view>

#include "games/common/levels/ClipCallbacks.h"
#include "games/common/levels/SceneLookup.h"
#include "games/zorbo/levels/BathRoom_Zorbo.h"
#include "games/zorbo/levels/machinery/ActivityHost.h"

namespace zorbo::clips {

namespace {

using common::levels::levelAt;
using common::levels::stopAt;

BathRoom_Zorbo* bath(engine::MovieClip& clip, int up) {
  return levelAt<BathRoom_Zorbo>(clip, up);
}

constexpr std::string_view kBath[] = {"BathRoom_Zorbo"};

void cueAt(engine::MovieClip& clip, int frame, int up, const char* cue) {
  roomCueAt(clip, frame, up, kBath, cue);
}

// At `frame` the clip stops and tells the bathroom `up` parents above.
void endAt(engine::MovieClip& clip, int frame, int up, const char* callback) {
  roomEndAt(clip, frame, up, kBath, callback);
}

// At `frame` the clip stops and tells the first owner of `owners` (each
// tested at its own depth) `callback`.
struct Owner {
  std::string_view className;
  int up;
};
machinery::ActivityHost* firstOwner(engine::MovieClip& clip, std::initializer_list<Owner> owners) {
  for (const Owner& o : owners) {
    const std::string_view one[] = {o.className};
    if (auto* host = machinery::ownerAt(clip, o.up, one)) return host;
  }
  return nullptr;
}

// A looping pass: at `frame` the clip stops, counts a pass on the
// bathroom's `laughCnt` and `then` decides, by the new count, where it goes.
template <class Then>
void passAt(engine::MovieClip& clip, int frame, int up, Then then) {
  clip.addFrameScript(frame, [&clip, up, then] {
    clip.stop();
    if (auto* b = bath(clip, up)) then(*b, ++b->laughCnt);
  });
}

engine::MovieClip* parentClip(engine::MovieClip& clip) {
  return clip.parent() ? clip.parent()->asMovieClip() : nullptr;
}

}  // namespace

Mc_Hint_Mini_Game_Bathroom_281::Mc_Hint_Mini_Game_Bathroom_281() {
  stopAt(*this, 1);
  endAt(*this, 2, 1, "actHint");
}

Mc_Come_259::Mc_Come_259() {
  stopAt(*this, 1);
  endAt(*this, 9, 1, "afterEntreInRoom");
}

Babystnd_shockedExp_bathroom_248::Babystnd_shockedExp_bathroom_248() {
  addFrameScript(14, [this] {
    stop();
    if (auto* o = firstOwner(*this, {{"Step3_Zorbo", 2}, {"BathRoom_Zorbo", 2}}))
      o->callLevel("afterShockedExp");
  });
}

Babystnd_call_blix_Bathroom_249::Babystnd_call_blix_Bathroom_249() {
  cueAt(*this, 5, 2, "ToviSays_heyblix");
  endAt(*this, 31, 2, "afterToviExp");
}

Babystnd_call_not_right_brush_250::Babystnd_call_not_right_brush_250() {
  cueAt(*this, 3, 2, "ToviSays_notRightBrush");
  endAt(*this, 50, 2, "afterToviExp");
}

Mc_alien_Hand_Waving__99::Mc_alien_Hand_Waving__99() {
  const auto owner = [this] {
    return firstOwner(*this, {{"LeavingRoom_Zorbo", 2}, {"BathRoom_Zorbo", 3}});
  };
  for (int frame : {6, 12})
    addFrameScript(frame, [owner] {
      if (auto* o = owner()) o->playEffects("alienSays_hi");
    });
  addFrameScript(24, [this, owner] {
    stop();
    if (auto* o = owner()) o->callLevel("afterHello");
  });
}

// The big brush on the teeth repeats until the heroine calls the alien; its
// first pass shocks her.
Mc_alien_Brush_2_112::Mc_alien_Brush_2_112() {
  passAt(*this, 5, 3, [this](BathRoom_Zorbo& b, int count) {
    if (count == 1) b.callToviShocked();
    gotoAndPlay(2);
  });
}

Mc_alien_Brush_001_110::Mc_alien_Brush_001_110() {
  passAt(*this, 5, 3, [this](BathRoom_Zorbo& b, int count) {
    if (count != 6) {
      gotoAndPlay(2);
      return;
    }
    b.laughCnt = 0;
    b.afterTeethActivity();
  });
}

Mc_Cock_Ani_140::Mc_Cock_Ani_140() {
  stopAt(*this, 1);
  endAt(*this, 3, 2, "afterTapOn");
}

Mc_alien_Dance_Wid_Water_107::Mc_alien_Dance_Wid_Water_107() {
  passAt(*this, 17, 3, [this](BathRoom_Zorbo& b, int count) {
    if (count == 3) {
      b.laughCnt = 0;
      gotoAndPlay("continue");
    } else {
      gotoAndPlay("loop");
    }
  });
  endAt(*this, 23, 3, "afterTakingShower");
}

Shampoodrop_224::Shampoodrop_224() {
  stopAt(*this, 1);
  cueAt(*this, 7, 1, "singleDrop");
  cueAt(*this, 13, 1, "singleDrop");
  endAt(*this, 16, 1, "afterDropingLiquid");
}

Mc_alien_Playing_Wid_Bubbles_95::Mc_alien_Playing_Wid_Bubbles_95() {
  cueAt(*this, 4, 3, "alienLaugh");
  cueAt(*this, 10, 3, "bubbleBurst");
  passAt(*this, 16, 3, [this](BathRoom_Zorbo& b, int count) {
    if (count == 1) {
      b.m.to("tovi", "laughLookBack");
      b.playEffects("laugh");
      gotoAndPlay("Loop");
    } else if (count == 2) {
      b.laughCnt = 0;
      gotoAndPlay("continue");
    }
  });
  endAt(*this, 22, 3, "afterPlayWithLiquid");
}

Mc_alien_Dance_Wid_Brush_108::Mc_alien_Dance_Wid_Brush_108() {
  cueAt(*this, 6, 3, "alienRelax");
  cueAt(*this, 9, 3, "bisBrush");
  passAt(*this, 13, 3, [this](BathRoom_Zorbo& b, int count) {
    if (count == 6) {
      b.laughCnt = 0;
      gotoAndPlay("continue");
    } else {
      gotoAndPlay("Loop");
    }
  });
  cueAt(*this, 14, 3, "stop_bisBrush");
  addFrameScript(18, [this] {
    if (!bath(*this, 3)) return;
    auto* tub = parent() ? parent()->parent() : nullptr;
    if (auto* brush = tub ? common::levels::clipAt(*tub, "brush") : nullptr) brush->gotoAndStop(1);
  });
  endAt(*this, 25, 3, "afterBrushingActivity");
}

dfgdfg_157::dfgdfg_157() {
  stopAt(*this, 1);
  stopAt(*this, 6);
  endAt(*this, 11, 1, "afterDisappearBubbles");
}

Mc_alien_Soap_Jack_114::Mc_alien_Soap_Jack_114() {
  cueAt(*this, 6, 3, "alienShake");
  addFrameScript(18, [this] {
    if (auto* b = bath(*this, 3)) b->callToviLaugh();
  });
  cueAt(*this, 21, 3, "alienSurprise");
  addFrameScript(31, [this] {
    stop();
    if (!bath(*this, 3)) return;
    if (auto* alien = parentClip(*this)) alien->gotoAndStop("foamActivity2");
  });
}

Mc_alien_Soap_Jack_02_121::Mc_alien_Soap_Jack_02_121() {
  cueAt(*this, 6, 3, "alienShake");
  cueAt(*this, 22, 3, "alienSurprise");
  endAt(*this, 36, 3, "afterFoamActivity");
}

Mc_alien_shake_Body_mini_149::Mc_alien_shake_Body_mini_149() {
  cueAt(*this, 2, 2, "alienShake");
  cueAt(*this, 14, 2, "waterSplash");
  addFrameScript(18, [this] {
    if (auto* b = bath(*this, 2)) b->m.to("tovi", "saveHerself");
  });
  addFrameScript(26, [this] {
    stop();
    if (auto* alien = parentClip(*this)) alien->gotoAndStop("normalLookAtTovi");
  });
}

Babystnd3_4normal_Look_at_Ali_save_Herself_245::Babystnd3_4normal_Look_at_Ali_save_Herself_245() {
  cueAt(*this, 8, 2, "scared");
  endAt(*this, 23, 2, "afterToviExp");
}

Babystnd_look_fresh_255::Babystnd_look_fresh_255() {
  cueAt(*this, 5, 2, "ToviSays_lookFresh");
  endAt(*this, 40, 2, "afterToviExp");
}

Babystnd_Hi_Five_257::Babystnd_Hi_Five_257() {
  cueAt(*this, 14, 2, "clap");
  cueAt(*this, 17, 2, "stop_clap");
  cueAt(*this, 19, 2, "jump");
  endAt(*this, 29, 2, "afterToviExp");
}

Babystnd_lets_Goto_kitchen_256::Babystnd_lets_Goto_kitchen_256() {
  cueAt(*this, 5, 2, "ToviSays_gotoKitchen");
  endAt(*this, 45, 2, "afterToviExp");
}

Mc_alien_Say_Yes_156::Mc_alien_Say_Yes_156() {
  cueAt(*this, 11, 2, "alienSays_hmm");
  addFrameScript(27, [this] {
    stop();
    constexpr std::string_view kRocketSite[] = {"Step6_Zorbo"};
    if (auto* site = machinery::ownerAt(*this, 2, kRocketSite)) {
      site->callLevel("afterAlienHappy");
    } else if (auto* b = bath(*this, 2)) {
      b->afterAlienExp();
    }
  });
}

Mc_alien_lookingExcitedtoBubbles_91::Mc_alien_lookingExcitedtoBubbles_91() {
  addFrameScript(24, [this] {
    stop();
    constexpr std::string_view kRocketSite[] = {"Step6_Zorbo"};
    if (auto* site = machinery::ownerAt(*this, 2, kRocketSite)) site->callLevel("afterAlienHappy");
  });
}

Baby_Arrive_252::Baby_Arrive_252() {
  addFrameScript(13, [this] {
    stop();
    constexpr std::string_view kKitchen[] = {"Kitchen_Zorbo"};
    if (auto* kitchen = machinery::ownerAt(*this, 2, kKitchen)) kitchen->callLevel("afterToviExp");
  });
}

void registerBathRoomClips(engine::ModuleRegistrar& r) {
  r.registerClass<Mc_Hint_Mini_Game_Bathroom_281>("Mc_Hint_Mini_Game_Bathroom_281");
  r.registerClass<Mc_Come_259>("Mc_Come_259");
  r.registerClass<Babystnd_shockedExp_bathroom_248>("Babystnd_shockedExp_bathroom_248");
  r.registerClass<Babystnd_call_blix_Bathroom_249>("Babystnd_call_blix_Bathroom_249");
  r.registerClass<Babystnd_call_not_right_brush_250>("Babystnd_call_not_right_brush_250");
  r.registerClass<Mc_alien_Hand_Waving__99>("Mc_alien_Hand_Waving__99");
  r.registerClass<Mc_alien_Brush_2_112>("Mc_alien_Brush_2_112");
  r.registerClass<Mc_alien_Brush_001_110>("Mc_alien_Brush_001_110");
  r.registerClass<Mc_Cock_Ani_140>("Mc_Cock_Ani_140");
  r.registerClass<Mc_alien_Dance_Wid_Water_107>("Mc_alien_Dance_Wid_Water_107");
  r.registerClass<Shampoodrop_224>("Shampoodrop_224");
  r.registerClass<Mc_alien_Playing_Wid_Bubbles_95>("Mc_alien_Playing_Wid_Bubbles_95");
  r.registerClass<Mc_alien_Dance_Wid_Brush_108>("Mc_alien_Dance_Wid_Brush_108");
  r.registerClass<dfgdfg_157>("dfgdfg_157");
  r.registerClass<Mc_alien_Soap_Jack_114>("Mc_alien_Soap_Jack_114");
  r.registerClass<Mc_alien_Soap_Jack_02_121>("Mc_alien_Soap_Jack_02_121");
  r.registerClass<Mc_alien_shake_Body_mini_149>("Mc_alien_shake_Body_mini_149");
  r.registerClass<Babystnd3_4normal_Look_at_Ali_save_Herself_245>(
      "Babystnd3_4normal_Look_at_Ali_save_Herself_245");
  r.registerClass<Babystnd_look_fresh_255>("Babystnd_look_fresh_255");
  r.registerClass<Babystnd_Hi_Five_257>("Babystnd_Hi_Five_257");
  r.registerClass<Babystnd_lets_Goto_kitchen_256>("Babystnd_lets_Goto_kitchen_256");
  r.registerClass<Mc_alien_Say_Yes_156>("Mc_alien_Say_Yes_156");
  r.registerClass<Mc_alien_lookingExcitedtoBubbles_91>("Mc_alien_lookingExcitedtoBubbles_91");
  r.registerClass<Baby_Arrive_252>("Baby_Arrive_252");
}

}  // namespace zorbo::clips
