#include "games/zorbo/clips/rooms/LivingRoomClips.h"

#include <string_view>

#include "games/common/levels/ClipCallbacks.h"
#include "games/common/levels/SceneLookup.h"
#include "games/zorbo/clips/rooms/RoomClipSteps.h"
#include "games/zorbo/levels/machinery/ActivityHost.h"

namespace zorbo::clips {

namespace {

using common::levels::stopAt;

constexpr std::string_view kLiving[] = {"LeavingRoom_Zorbo"};

void cueAt(engine::MovieClip& clip, int frame, int up, const char* cue) {
  roomCueAt(clip, frame, up, kLiving, cue);
}

void endAt(engine::MovieClip& clip, int frame, int up, const char* callback) {
  roomEndAt(clip, frame, up, kLiving, callback);
}

machinery::ActivityHost* room(engine::MovieClip& clip, int up) {
  return machinery::ownerAt(clip, up, kLiving);
}

// The room's child `path`, when the room is `up` parents above `clip`.
engine::MovieClip* roomChild(engine::MovieClip& clip, int up, std::string_view path) {
  auto* host = room(clip, up);
  auto* object = host ? dynamic_cast<engine::DisplayObject*>(host) : nullptr;
  return object ? common::levels::clipAt(*object, path) : nullptr;
}

}  // namespace

Mc_Hint_living_Room_622::Mc_Hint_living_Room_622() {
  stopAt(*this, 1);
  endAt(*this, 3, 1, "actHint");
}

Babystnd_Talk_To_User_626::Babystnd_Talk_To_User_626() {
  cueAt(*this, 4, 2, "toviSays_takeCare");
  endAt(*this, 56, 2, "afterToviTalk");
}

Out_SCreen_627::Out_SCreen_627() {
  cueAt(*this, 2, 2, "appearSound");
  endAt(*this, 6, 2, "afterToviTalk");
}

Mc_alien_Hand_mOVING_587::Mc_alien_Hand_mOVING_587() {
  cueAt(*this, 2, 2, "heartAppear");
  cueAt(*this, 18, 2, "stopHeartAppear");
  endAt(*this, 19, 2, "afterStroke");
}

Mc_alien_Funny_FAce_155::Mc_alien_Funny_FAce_155() {
  endAt(*this, 20, 2, "afterStroke");
}

// The remote pressed: at its end the chair alien steps one frame on, to the
// rays that switch the TV on.
Mc_alien_wid_Rmote_594::Mc_alien_wid_Rmote_594() {
  cueAt(*this, 6, 2, "remoteButtonSound");
  cueAt(*this, 25, 2, "alienNervous");
  addFrameScript(42, [this] {
    if (auto* remote = roomChild(*this, 2, "remote")) remote->gotoAndStop(1);
  });
  addFrameScript(45, [this] {
    stop();
    if (!room(*this, 2)) return;
    if (auto* alien = parent() ? parent()->asMovieClip() : nullptr)
      alien->gotoAndStop(alien->currentFrame() + 1);
  });
}

Mc_alien_Rayes_004_600::Mc_alien_Rayes_004_600() {
  cueAt(*this, 7, 2, "rays");
  addFrameScript(16, [this] {
    if (auto* r = room(*this, 2)) r->callLevel("afterTVOn");
  });
  cueAt(*this, 20, 2, "stopRays");
  endAt(*this, 24, 2, "afterRemoteActivity");
}

Mc_alien_Setting_DancingWhilenjoyingTV_604::Mc_alien_Setting_DancingWhilenjoyingTV_604() {
  cueAt(*this, 7, 2, "alienEnjoy");
  endAt(*this, 26, 2, "afterEnjoy");
}

Mc_alien_Setting_drinkingJuice_605::Mc_alien_Setting_drinkingJuice_605() {
  cueAt(*this, 2, 2, "slurp");
  cueAt(*this, 23, 2, "slurp");
  addFrameScript(40, [this] {
    if (auto* juice = roomChild(*this, 2, "juice")) juice->gotoAndStop("empty");
  });
  endAt(*this, 41, 2, "afterDrinkJuice");
}

// Sleep never ends by itself: each pass plays again from "Loop".
Mc_alien_Setting_alienSleepyAnimation_608::Mc_alien_Setting_alienSleepyAnimation_608() {
  cueAt(*this, 7, 2, "alien_breath");
  addFrameScript(31, [this] {
    stop();
    if (room(*this, 2)) gotoAndPlay("Loop");
  });
}

tva_562::tva_562() {
  addFrameScript(1, [this] {
    stop();
    if (auto* r = room(*this, 1)) r->playEffects("stop_TVSound");
  });
  cueAt(*this, 2, 1, "TVSound");
}

Mc_Gmae_D_578::Mc_Gmae_D_578() {
  addFrameScript(1, [this] {
    stop();
    setMouseChildren(false);
  });
}

dfbmkfgdb_585::dfbmkfgdb_585() {
  cueAt(*this, 2, 2, "shakingSound2");
  endAt(*this, 11, 2, "stopShaking");
}

gfdgf_576::gfdgf_576() {
  endAt(*this, 17, 2, "stopShaking");
}

MC_Lemonade_619::MC_Lemonade_619() {
  addFrameScript(1, [this] {
    setMouseChildren(false);
    stop();
  });
}

MC_In_Out_629::MC_In_Out_629() {
  stopAt(*this, 1);
  endAt(*this, 7, 1, "callCircleDialog");
}

Mc_Mask0_182::Mc_Mask0_182() {
  stopAt(*this, 1);
  endAt(*this, 78, 3, "quitPopup");
}

MC_Tovaa_Text_Stgep_003_195::MC_Tovaa_Text_Stgep_003_195() {
  stopAt(*this, 1);
  cueAt(*this, 8, 3, "feelingSleepy");
}

void registerLivingRoomClips(engine::ModuleRegistrar& r) {
  r.registerClass<Mc_Hint_living_Room_622>("Mc_Hint_living_Room_622");
  r.registerClass<Babystnd_Talk_To_User_626>("Babystnd_Talk_To_User_626");
  r.registerClass<Out_SCreen_627>("Out_SCreen_627");
  r.registerClass<Mc_alien_Hand_mOVING_587>("Mc_alien_Hand_mOVING_587");
  r.registerClass<Mc_alien_Funny_FAce_155>("Mc_alien_Funny_FAce_155");
  r.registerClass<Mc_alien_wid_Rmote_594>("Mc_alien_wid_Rmote_594");
  r.registerClass<Mc_alien_Rayes_004_600>("Mc_alien_Rayes_004_600");
  r.registerClass<Mc_alien_Setting_DancingWhilenjoyingTV_604>(
      "Mc_alien_Setting_DancingWhilenjoyingTV_604");
  r.registerClass<Mc_alien_Setting_drinkingJuice_605>("Mc_alien_Setting_drinkingJuice_605");
  r.registerClass<Mc_alien_Setting_alienSleepyAnimation_608>(
      "Mc_alien_Setting_alienSleepyAnimation_608");
  r.registerClass<tva_562>("tva_562");
  r.registerClass<Mc_Gmae_D_578>("Mc_Gmae_D_578");
  r.registerClass<dfbmkfgdb_585>("dfbmkfgdb_585");
  r.registerClass<gfdgf_576>("gfdgf_576");
  r.registerClass<MC_Lemonade_619>("MC_Lemonade_619");
  r.registerClass<MC_In_Out_629>("MC_In_Out_629");
  r.registerClass<Mc_Mask0_182>("Mc_Mask0_182");
  r.registerClass<MC_Tovaa_Text_Stgep_003_195>("MC_Tovaa_Text_Stgep_003_195");
}

}  // namespace zorbo::clips
