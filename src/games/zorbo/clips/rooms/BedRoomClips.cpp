#include "games/zorbo/clips/rooms/BedRoomClips.h"

#include <vector>

#include "games/zorbo/clips/common/ZorboClips.h"
#include "games/zorbo/levels/BedRoom_Zorbo.h"

namespace zorbo::clips {

namespace {

using L = BedRoom_Zorbo;

// Clips in the room, inside one of its clips, and on a label of a character
// inside the bed or the speech circle.
constexpr Owner kInRoom = levelUp(kBedRoom, 1);
constexpr Owner kInClip = levelUp(kBedRoom, 2);
constexpr Owner kOnCharacter = levelUp(kBedRoom, 3);
constexpr Speaker said{kOnCharacter};

// A pass of the alien's counted loops on the room's loopCnt5: from `passes`
// on the count goes back to 0 and `then` runs, before that the clip plays
// again from frame 1.
ScriptFrame loopPass(int frame, int passes, std::vector<Step> then) {
  return {frame,
          {stop(), needsLevel(), countReset("loopCnt5", passes, std::move(then), {playFrom(1)})}};
}

// A pass of a play loop on the room's laughCnt: on the pass that reaches
// `passes` the count returns to 0 and `callback` runs, otherwise it plays
// again from frame 2.
ScriptFrame laughPass(int frame, int passes, const char* callback) {
  return {frame,
          {stop(), needsLevel(), countCycle("laughCnt", passes, {call(callback)}, {playFrom(2)})}};
}

// A laugh with hearts: each pass in one of `owners` counts on its laughCnt2,
// the pass that reaches `passes` opens the level-up panel, and it loops on
// whoever holds it.
std::vector<ScriptFrame> heartPass(int frame, int passes, std::vector<Owner> owners) {
  std::vector<ScriptFrame> frames{{frame, {stop()}}};
  for (const Owner& owner : owners)
    frames.push_back({frame, owner, {countTo("laughCnt2", passes, {call("ShowLevelUp")})}});
  frames.push_back({frame, {playFrom(2)}});
  return frames;
}

// The last of the photo chain: the count is left where it stands.
void lastPhotoPass(engine::MovieClip& clip, L& room) {
  if (++room.loopCnt5 >= 2) {
    room.photoDone();
  } else {
    clip.gotoAndPlay(1);
  }
}

}  // namespace

void registerBedRoomClips(engine::ModuleRegistrar& r) {
  common::levels::registerScripts(
      r, clipGame(),
      {{"Mc_Hint_Mini_Game_Bedroom_414", kInRoom, {{1, {stop()}}, endAt(3, "actHint")}},
       {"mC_0023_388", kInRoom, {{1, {stop()}}, endAt(7, "nextCircleActivity")}},
       said("Babystnd3_4_Wak_Up_BLixcopy_215", 19, "notSlept", 60, "afterToviTalk"),
       said("Babystnd3_4_Wak_Up_BLix_199", 20, "wakeUp", 52, "afterToviTalk"),
       said("Babystnd3_4_lets_go_bath_216", 21, "bathTime", 58, "afterToviTalk"),
       {"Babylaugh_heart_at_Alien_218", heartPass(11, 5, {kOnCharacter})},
       {"alien_Frnt_Normalcopy_330",
        kOnCharacter,
        {loopPass(26, 3, {play("mosquito1.mosquito", 2), send("bed.alien1", "normal")})}},
       {"Mc_Mosqiuto_Shadow_405",
        kInClip,
        {{1, {stop()}},
         {12, {send("bed.alien1", "lookAtMosquito")}},
         {30, {stop(), needsLevel(), hostNext()}}}},
       {"Mc_Come_In_411",
        kInClip,
        {{7, {cue("mosquito")}},
         {11, {stop(), send("bed.alien1", "lookAtMosquito2"), send("mosquito1", "blank")}}}},
       {"alien_Frnt_Scary_03_346", kOnCharacter, {loopPass(46, 2, {hostNext()})}},
       {"alien_Frnt_Rayes__Butterfly_358",
        kOnCharacter,
        {{7, {cue("rays")}},
         {9, {cue("stopMosquito")}},
         {30, {cue("stopRays")}},
         {50, {stop(), send("bed.alien1", "lookAtPhoto")}}}},
       {"alien_PhotoFrame_Wid_362", kOnCharacter, {loopPass(24, 2, {hostNext()})}},
       {"alien_PhotoFrame_Wid_Bubble_365",
        kOnCharacter,
        {loopPass(24, 3, {cue("alienTense"), hostNext()})}},
       {"alien_Frnt_Normalcopy3_373", kOnCharacter, {endAt(26, "alienAskForPhoto")}},
       {"alien_PhotoFrame_Drop_Rayes_364",
        kOnCharacter,
        {{12, {cue("rays")}}, {33, {cue("stopRays")}}, {43, {stop(), needsLevel(), hostNext()}}}},
       {"alien_PhotoFrame_sad_372", kOnCharacter, {{24, {stop(), on<L>(lastPhotoPass)}}}},
       // After its two frights the alien plays on (from the frame it stands
       // on) to the mosquito going away.
       {"alien_Frnt_Scary_338",
        kOnCharacter,
        {{8, {cue("alienScared")}},
         loopPass(36, 2, {playFrom(36)}),
         {43,
          {stop(), send("mosquito1", "blank"), send("mosquito2", "going"),
           send("bed.alien1", "normal")}}}},
       {"ball_385", kInRoom, {{1, {stop(), solid()}}, {6, {cue("ball")}}, endAt(15, "callCircle")}},
       said("alien_Frnt_No_Ani_Bedroom_374", 4, "alienNo", 20, "afterPlay"),
       {"alien_Frnt_Play_Wid_Toy2_326", kOnCharacter, {laughPass(19, 3, "kissAnim")}},
       {"alien_playingwith_doll_328", kOnCharacter, {laughPass(26, 1, "afterPlay")}},
       {"MC_Kiss_In_400",
        kInClip,
        {{1, {stop()}}, {2, {cue("iconAppear")}}, endAt(7, "afterKissIconAppear"), {15, {stop()}}}},
       propResting("lipsicon_403", 3),
       propResting("Symbol22_380", 2),
       // The kiss mark frees its spot at its end, whoever holds it.
       {"lipsanimation_381", kInClip, {{7, {cue("kiss")}}, {18, {hostFrame(1)}}}},
       propResting("Mc_musicboxcopy_392", 2),
       prop("DOLL_289"),
       {"Rtoyanimst3_292", {{1, {stop(), solid(), pointer(true)}}}},
       {"glowc_296", {{1, {pointer(false)}}}},
       {"alien_wakingup_325",
        kOnCharacter,
        {{2, {cue("stop_Sleep")}}, {13, {cue("alien_yawn")}}, endAt(75, "afterWakeUp")}},
       {"Babystnd3_4_Wakingup_310", kOnCharacter, {endAt(38, "afterToviWakeUp")}},
       // Also the heroine's line in the parcel scene, which it tells instead.
       {"Babystnd3_4_Oh_No_Just_Dream_311",
        kOnCharacter,
        {{9, {cue("tovirSays_justDream")}},
         endAt(73, "afterToviWakeUp"),
         {73, levelUp(kStep2, 3), {call("afterExp")}}}},
       said("Babystnd3_4_Wid_Toy_312", 9, "tovirSays_niceDream", 54, "afterToviWakeUp"),
       // The first-aid scene holds it two parents up, the bedroom three.
       {"Babystnd3_4happyhart_306", heartPass(15, 3, {levelUp(kStep3, 2), kOnCharacter})}});
}

}  // namespace zorbo::clips
