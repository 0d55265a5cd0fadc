#include "games/zorbo/clips/rooms/LivingRoomClips.h"

#include "games/zorbo/clips/common/ZorboClips.h"
#include "games/zorbo/levels/LeavingRoom_Zorbo.h"

namespace zorbo::clips {

namespace {

// Clips on the room, on a character of it, and in the speech circle's dialog.
constexpr Owner kOnRoom = levelUp(kLivingRoom, 1);
constexpr Owner kOnCharacter = levelUp(kLivingRoom, 2);
constexpr Speaker said{kOnCharacter};
constexpr Owner kInDialog = levelUp(kLivingRoom, 3);
// The popup banner stands in the living room and in the kitchen.
constexpr Owner kBanner = anyOfUp({kLivingRoom, kKitchen}, 1);

// The banner's message: the living room's current text key, the kitchen's
// own "feed".
Step bannerText() {
  return on<engine::DisplayObject>([](engine::MovieClip& banner, engine::DisplayObject& room) {
    auto* txt = common::levels::clipAt(banner, "txt");
    if (!txt) return;
    auto* living = dynamic_cast<LeavingRoom_Zorbo*>(&room);
    txt->gotoAndStop(living ? living->currentTxt : "feed");
  });
}

}  // namespace

void registerLivingRoomClips(engine::ModuleRegistrar& r) {
  common::levels::registerScripts(
      r, clipGame(),
      {{"Mc_Hint_living_Room_622", kOnRoom, {{1, {stop()}}, endAt(3, "actHint")}},
       said("Babystnd_Talk_To_User_626", 4, "toviSays_takeCare", 56, "afterToviTalk"),
       said("Out_SCreen_627", 2, "appearSound", 6, "afterToviTalk"),
       {"Mc_alien_Hand_mOVING_587",
        kOnCharacter,
        {{2, {cue("heartAppear")}}, {18, {cue("stopHeartAppear")}}, endAt(19, "afterStroke")}},
       {"Mc_alien_Funny_FAce_155", kOnCharacter, {endAt(20, "afterStroke")}},
       // The remote pressed: at its end the chair alien steps one frame on, to
       // the rays that switch the TV on.
       {"Mc_alien_wid_Rmote_594",
        kOnCharacter,
        {{6, {cue("remoteButtonSound")}},
         {25, {cue("alienNervous")}},
         {42, {frame("remote", 1)}},
         {45, {stop(), needsLevel(), hostNext()}}}},
       {"Mc_alien_Rayes_004_600",
        kOnCharacter,
        {{7, {cue("rays")}},
         {16, {call("afterTVOn")}},
         {20, {cue("stopRays")}},
         endAt(24, "afterRemoteActivity")}},
       said("Mc_alien_Setting_DancingWhilenjoyingTV_604", 7, "alienEnjoy", 26, "afterEnjoy"),
       {"Mc_alien_Setting_drinkingJuice_605",
        kOnCharacter,
        {{2, {cue("slurp")}},
         {23, {cue("slurp")}},
         {40, {send("juice", "empty")}},
         endAt(41, "afterDrinkJuice")}},
       // Sleep never ends by itself: each pass plays again from "Loop".
       {"Mc_alien_Setting_alienSleepyAnimation_608",
        kOnCharacter,
        {{7, {cue("alien_breath")}}, {31, {stop(), needsLevel(), playFrom("Loop")}}}},
       {"tva_562", kOnRoom, {{1, {stop(), cue("stop_TVSound")}}, {2, {cue("TVSound")}}}},
       prop("Mc_Gmae_D_578"),
       said("dfbmkfgdb_585", 2, "shakingSound2", 11, "stopShaking"),
       {"gfdgf_576", kOnCharacter, {endAt(17, "stopShaking")}},
       prop("MC_Lemonade_619"),
       {"MC_In_Out_629", kOnRoom, {{1, {stop()}}, endAt(7, "callCircleDialog")}},
       {"Mc_Mask0_182", kInDialog, {{1, {stop()}}, endAt(78, "quitPopup")}},
       {"MC_Tovaa_Text_Stgep_003_195", kInDialog, {{1, {stop()}}, {8, {cue("feelingSleepy")}}}},
       // Neither room starts the banner; an owner that played it would hear
       // it come in and be called when it is out and when it has gone.
       {"Popup_Mini_Game__166",
        kBanner,
        {{1, {stop()}},
         {2, {cue("popupAppear")}},
         {15, {cue("textBarAppear")}},
         endAt(43, "afterPopupComeout"),
         {44, {bannerText()}},
         endAt(57, "afterPopupGoOff")}}});
}

}  // namespace zorbo::clips
