#include "games/zorbo/clips/rooms/BedRoomClips.h"

#include <string_view>

#include "games/common/levels/ClipCallbacks.h"
#include "games/common/levels/SceneLookup.h"
#include "games/zorbo/clips/rooms/RoomClipSteps.h"
#include "games/zorbo/levels/BedRoom_Zorbo.h"
#include "games/zorbo/levels/Step2_Zorbo.h"
#include "games/zorbo/levels/machinery/ActivityHost.h"

namespace zorbo::clips {

namespace {

using common::levels::levelAt;
using common::levels::stopAt;

constexpr std::string_view kBed[] = {"BedRoom_Zorbo"};
// Clips in the room, inside one of its clips, and on a label of a character
// inside the bed or the speech circle.
constexpr int kInRoom = 1;
constexpr int kInClip = 2;
constexpr int kOnCharacter = 3;

BedRoom_Zorbo* bedroom(engine::MovieClip& clip, int up) {
  return levelAt<BedRoom_Zorbo>(clip, up);
}

void cueAt(engine::MovieClip& clip, int frame, int up, const char* cue) {
  roomCueAt(clip, frame, up, kBed, cue);
}

void endAt(engine::MovieClip& clip, int frame, int up, const char* callback) {
  roomEndAt(clip, frame, up, kBed, callback);
}

engine::MovieClip* parentClip(engine::MovieClip& clip) {
  return clip.parent() ? clip.parent()->asMovieClip() : nullptr;
}

// The character the clip sits on steps to its next frame.
void stepParent(engine::MovieClip& clip) {
  if (auto* holder = parentClip(clip)) holder->gotoAndStop(holder->currentFrame() + 1);
}

// A pass of the alien's counted loops: at `frame` the clip stops and counts
// on the room's `loopCnt5`; from `passes` on `then` runs, before that the
// clip plays again from frame 1.
template <class Then>
void loopPass(engine::MovieClip& clip, int frame, int passes, Then then) {
  clip.addFrameScript(frame, [&clip, passes, then] {
    clip.stop();
    auto* room = bedroom(clip, kOnCharacter);
    if (!room) return;
    if (++room->loopCnt5 >= passes) {
      then(*room);
    } else {
      clip.gotoAndPlay(1);
    }
  });
}

// A pass of a play loop on the room's `laughCnt`: at `frame` it stops; on
// the pass that reaches `passes` the count returns to 0 and `then` runs,
// otherwise it plays again from frame 2.
template <class Then>
void laughPass(engine::MovieClip& clip, int frame, int passes, Then then) {
  clip.addFrameScript(frame, [&clip, passes, then] {
    clip.stop();
    auto* room = bedroom(clip, kOnCharacter);
    if (!room) return;
    if (++room->laughCnt == passes) {
      room->laughCnt = 0;
      then(*room);
    } else {
      clip.gotoAndPlay(2);
    }
  });
}

// A laugh with hearts: each pass counts on the owner's `laughCnt2`, the
// pass that reaches `passes` opens the level-up panel, and it loops on.
void heartPass(engine::MovieClip& clip, int frame, int passes,
               machinery::ActivityHost* (*owner)(engine::MovieClip&)) {
  clip.addFrameScript(frame, [&clip, passes, owner] {
    clip.stop();
    if (auto* host = owner(clip)) {
      if (int* count = host->counter("laughCnt2"); count && ++*count == passes)
        host->callLevel("ShowLevelUp");
    }
    clip.gotoAndPlay(2);
  });
}

// Props take taps as a whole.
void takenWhole(engine::MovieClip& clip) {
  clip.addFrameScript(1, [&clip] {
    clip.stop();
    clip.setMouseChildren(false);
  });
}

}  // namespace

Mc_Hint_Mini_Game_Bedroom_414::Mc_Hint_Mini_Game_Bedroom_414() {
  stopAt(*this, 1);
  endAt(*this, 3, kInRoom, "actHint");
}

mC_0023_388::mC_0023_388() {
  stopAt(*this, 1);
  endAt(*this, 7, kInRoom, "nextCircleActivity");
}

Babystnd3_4_Wak_Up_BLixcopy_215::Babystnd3_4_Wak_Up_BLixcopy_215() {
  cueAt(*this, 19, kOnCharacter, "notSlept");
  endAt(*this, 60, kOnCharacter, "afterToviTalk");
}

Babystnd3_4_Wak_Up_BLix_199::Babystnd3_4_Wak_Up_BLix_199() {
  cueAt(*this, 20, kOnCharacter, "wakeUp");
  endAt(*this, 52, kOnCharacter, "afterToviTalk");
}

Babystnd3_4_lets_go_bath_216::Babystnd3_4_lets_go_bath_216() {
  cueAt(*this, 21, kOnCharacter, "bathTime");
  endAt(*this, 58, kOnCharacter, "afterToviTalk");
}

Babylaugh_heart_at_Alien_218::Babylaugh_heart_at_Alien_218() {
  heartPass(*this, 11, 5, [](engine::MovieClip& clip) -> machinery::ActivityHost* {
    return bedroom(clip, kOnCharacter);
  });
}

alien_Frnt_Normalcopy_330::alien_Frnt_Normalcopy_330() {
  loopPass(*this, 26, 3, [](BedRoom_Zorbo& room) {
    room.loopCnt5 = 0;
    if (auto* shadow = room.m.clip("mosquito1.mosquito")) shadow->gotoAndPlay(2);
    room.m.to("bed.alien1", "normal");
  });
}

Mc_Mosqiuto_Shadow_405::Mc_Mosqiuto_Shadow_405() {
  stopAt(*this, 1);
  addFrameScript(12, [this] {
    if (auto* room = bedroom(*this, kInClip)) room->m.to("bed.alien1", "lookAtMosquito");
  });
  addFrameScript(30, [this] {
    stop();
    if (bedroom(*this, kInClip)) stepParent(*this);
  });
}

Mc_Come_In_411::Mc_Come_In_411() {
  cueAt(*this, 7, kInClip, "mosquito");
  addFrameScript(11, [this] {
    stop();
    auto* room = bedroom(*this, kInClip);
    if (!room) return;
    room->m.to("bed.alien1", "lookAtMosquito2");
    room->m.to("mosquito1", "blank");
  });
}

alien_Frnt_Scary_03_346::alien_Frnt_Scary_03_346() {
  loopPass(*this, 46, 2, [this](BedRoom_Zorbo& room) {
    room.loopCnt5 = 0;
    stepParent(*this);
  });
}

alien_Frnt_Rayes__Butterfly_358::alien_Frnt_Rayes__Butterfly_358() {
  cueAt(*this, 7, kOnCharacter, "rays");
  cueAt(*this, 9, kOnCharacter, "stopMosquito");
  cueAt(*this, 30, kOnCharacter, "stopRays");
  addFrameScript(50, [this] {
    stop();
    if (auto* room = bedroom(*this, kOnCharacter)) room->m.to("bed.alien1", "lookAtPhoto");
  });
}

alien_PhotoFrame_Wid_362::alien_PhotoFrame_Wid_362() {
  loopPass(*this, 24, 2, [this](BedRoom_Zorbo& room) {
    room.loopCnt5 = 0;
    stepParent(*this);
  });
}

alien_PhotoFrame_Wid_Bubble_365::alien_PhotoFrame_Wid_Bubble_365() {
  loopPass(*this, 24, 3, [this](BedRoom_Zorbo& room) {
    room.loopCnt5 = 0;
    room.playEffects("alienTense");
    stepParent(*this);
  });
}

alien_Frnt_Normalcopy3_373::alien_Frnt_Normalcopy3_373() {
  endAt(*this, 26, kOnCharacter, "alienAskForPhoto");
}

alien_PhotoFrame_Drop_Rayes_364::alien_PhotoFrame_Drop_Rayes_364() {
  cueAt(*this, 12, kOnCharacter, "rays");
  cueAt(*this, 33, kOnCharacter, "stopRays");
  addFrameScript(43, [this] {
    stop();
    if (bedroom(*this, kOnCharacter)) stepParent(*this);
  });
}

// The last of the photo chain; the count is left where it stands.
alien_PhotoFrame_sad_372::alien_PhotoFrame_sad_372() {
  loopPass(*this, 24, 2, [](BedRoom_Zorbo& room) { room.photoDone(); });
}

alien_Frnt_Scary_338::alien_Frnt_Scary_338() {
  cueAt(*this, 8, kOnCharacter, "alienScared");
  loopPass(*this, 36, 2, [this](BedRoom_Zorbo& room) {
    room.loopCnt5 = 0;
    play();
  });
  addFrameScript(43, [this] {
    stop();
    auto* room = bedroom(*this, kOnCharacter);
    if (!room) return;
    room->m.to("mosquito1", "blank");
    room->m.to("mosquito2", "going");
    room->m.to("bed.alien1", "normal");
  });
}

ball_385::ball_385() {
  takenWhole(*this);
  cueAt(*this, 6, kInRoom, "ball");
  endAt(*this, 15, kInRoom, "callCircle");
}

alien_Frnt_No_Ani_Bedroom_374::alien_Frnt_No_Ani_Bedroom_374() {
  cueAt(*this, 4, kOnCharacter, "alienNo");
  endAt(*this, 20, kOnCharacter, "afterPlay");
}

alien_Frnt_Play_Wid_Toy2_326::alien_Frnt_Play_Wid_Toy2_326() {
  laughPass(*this, 19, 3, [](BedRoom_Zorbo& room) { room.kissAnim(); });
}

alien_playingwith_doll_328::alien_playingwith_doll_328() {
  laughPass(*this, 26, 1, [](BedRoom_Zorbo& room) { room.afterPlay(); });
}

MC_Kiss_In_400::MC_Kiss_In_400() {
  stopAt(*this, 1);
  cueAt(*this, 2, kInClip, "iconAppear");
  endAt(*this, 7, kInClip, "afterKissIconAppear");
  stopAt(*this, 15);
}

lipsicon_403::lipsicon_403() {
  takenWhole(*this);
  stopAt(*this, 3);
}

Symbol22_380::Symbol22_380() {
  takenWhole(*this);
  stopAt(*this, 2);
}

// The kiss mark frees its spot at its end, whoever holds it.
lipsanimation_381::lipsanimation_381() {
  cueAt(*this, 7, kInClip, "kiss");
  addFrameScript(18, [this] {
    if (auto* spot = parentClip(*this)) spot->gotoAndStop(1);
  });
}

Mc_musicboxcopy_392::Mc_musicboxcopy_392() {
  takenWhole(*this);
  stopAt(*this, 2);
}

DOLL_289::DOLL_289() {
  takenWhole(*this);
}

Rtoyanimst3_292::Rtoyanimst3_292() {
  addFrameScript(1, [this] {
    stop();
    setMouseChildren(false);
    setMouseEnabled(true);
  });
}

glowc_296::glowc_296() {
  addFrameScript(1, [this] { setMouseEnabled(false); });
}

alien_wakingup_325::alien_wakingup_325() {
  cueAt(*this, 2, kOnCharacter, "stop_Sleep");
  cueAt(*this, 13, kOnCharacter, "alien_yawn");
  endAt(*this, 75, kOnCharacter, "afterWakeUp");
}

Babystnd3_4_Wakingup_310::Babystnd3_4_Wakingup_310() {
  endAt(*this, 38, kOnCharacter, "afterToviWakeUp");
}

// Also the heroine's line in the parcel scene, which it tells instead.
Babystnd3_4_Oh_No_Just_Dream_311::Babystnd3_4_Oh_No_Just_Dream_311() {
  cueAt(*this, 9, kOnCharacter, "tovirSays_justDream");
  addFrameScript(73, [this] {
    stop();
    if (auto* room = bedroom(*this, kOnCharacter)) {
      room->afterToviWakeUp();
    } else if (auto* parcel = levelAt<Step2_Zorbo>(*this, kOnCharacter)) {
      parcel->afterExp();
    }
  });
}

Babystnd3_4_Wid_Toy_312::Babystnd3_4_Wid_Toy_312() {
  cueAt(*this, 9, kOnCharacter, "tovirSays_niceDream");
  endAt(*this, 54, kOnCharacter, "afterToviWakeUp");
}

// The first-aid scene holds it two parents up (tested first), the bedroom
// three.
Babystnd3_4happyhart_306::Babystnd3_4happyhart_306() {
  heartPass(*this, 15, 3, [](engine::MovieClip& clip) -> machinery::ActivityHost* {
    constexpr std::string_view kFirstAid[] = {"Step3_Zorbo"};
    if (auto* scene = machinery::ownerAt(clip, kInClip, kFirstAid)) return scene;
    return bedroom(clip, kOnCharacter);
  });
}

void registerBedRoomClips(engine::ModuleRegistrar& r) {
  r.registerClass<Mc_Hint_Mini_Game_Bedroom_414>("Mc_Hint_Mini_Game_Bedroom_414");
  r.registerClass<mC_0023_388>("mC_0023_388");
  r.registerClass<Babystnd3_4_Wak_Up_BLixcopy_215>("Babystnd3_4_Wak_Up_BLixcopy_215");
  r.registerClass<Babystnd3_4_Wak_Up_BLix_199>("Babystnd3_4_Wak_Up_BLix_199");
  r.registerClass<Babystnd3_4_lets_go_bath_216>("Babystnd3_4_lets_go_bath_216");
  r.registerClass<Babylaugh_heart_at_Alien_218>("Babylaugh_heart_at_Alien_218");
  r.registerClass<alien_Frnt_Normalcopy_330>("alien_Frnt_Normalcopy_330");
  r.registerClass<Mc_Mosqiuto_Shadow_405>("Mc_Mosqiuto_Shadow_405");
  r.registerClass<Mc_Come_In_411>("Mc_Come_In_411");
  r.registerClass<alien_Frnt_Scary_03_346>("alien_Frnt_Scary_03_346");
  r.registerClass<alien_Frnt_Rayes__Butterfly_358>("alien_Frnt_Rayes__Butterfly_358");
  r.registerClass<alien_PhotoFrame_Wid_362>("alien_PhotoFrame_Wid_362");
  r.registerClass<alien_PhotoFrame_Wid_Bubble_365>("alien_PhotoFrame_Wid_Bubble_365");
  r.registerClass<alien_Frnt_Normalcopy3_373>("alien_Frnt_Normalcopy3_373");
  r.registerClass<alien_PhotoFrame_Drop_Rayes_364>("alien_PhotoFrame_Drop_Rayes_364");
  r.registerClass<alien_PhotoFrame_sad_372>("alien_PhotoFrame_sad_372");
  r.registerClass<alien_Frnt_Scary_338>("alien_Frnt_Scary_338");
  r.registerClass<ball_385>("ball_385");
  r.registerClass<alien_Frnt_No_Ani_Bedroom_374>("alien_Frnt_No_Ani_Bedroom_374");
  r.registerClass<alien_Frnt_Play_Wid_Toy2_326>("alien_Frnt_Play_Wid_Toy2_326");
  r.registerClass<alien_playingwith_doll_328>("alien_playingwith_doll_328");
  r.registerClass<MC_Kiss_In_400>("MC_Kiss_In_400");
  r.registerClass<lipsicon_403>("lipsicon_403");
  r.registerClass<Symbol22_380>("Symbol22_380");
  r.registerClass<lipsanimation_381>("lipsanimation_381");
  r.registerClass<Mc_musicboxcopy_392>("Mc_musicboxcopy_392");
  r.registerClass<DOLL_289>("DOLL_289");
  r.registerClass<Rtoyanimst3_292>("Rtoyanimst3_292");
  r.registerClass<glowc_296>("glowc_296");
  r.registerClass<alien_wakingup_325>("alien_wakingup_325");
  r.registerClass<Babystnd3_4_Wakingup_310>("Babystnd3_4_Wakingup_310");
  r.registerClass<Babystnd3_4_Oh_No_Just_Dream_311>("Babystnd3_4_Oh_No_Just_Dream_311");
  r.registerClass<Babystnd3_4_Wid_Toy_312>("Babystnd3_4_Wid_Toy_312");
  r.registerClass<Babystnd3_4happyhart_306>("Babystnd3_4happyhart_306");
}

}  // namespace zorbo::clips
