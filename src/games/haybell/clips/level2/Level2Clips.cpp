#include "games/haybell/clips/level2/Level2Clips.h"

#include <memory>
#include <string>

#include "games/common/levels/ClipCallbacks.h"
#include "games/haybell/Haybell.h"
#include "games/haybell/clips/common/ClipHelpers.h"
#include "games/haybell/levels/Step2_Haybell.h"
#include "games/haybell/levels/Step3_Haybell.h"

namespace haybell::clips {

namespace {

using common::levels::atFrame;
using common::levels::cueAt;
using common::levels::stopAndCallLevel;
using common::levels::stopAt;
using Level = Step2_Haybell;
using SC = SoundController_Haybell;

// The level 2 class two parents up (the clip sits in a character or prop).
Level* level2(const engine::MovieClip& clip) {
  return common::levels::levelAt<Level>(clip, 2);
}

// At `frame`, runs `then` on the level 2 class that holds the clip.
void onLevel2(engine::MovieClip& clip, int frame, void (*then)(engine::MovieClip&, Level&)) {
  atFrame(clip, frame, [&clip, then] {
    if (auto* level = level2(clip)) then(clip, *level);
  });
}

// Stops at `frame` and calls `method` on the level 2 class only.
void stopAndCallLevel2(engine::MovieClip& clip, int frame, void (Level::*method)()) {
  atFrame(clip, frame, [&clip, method] {
    clip.stop();
    if (auto* level = level2(clip)) (level->*method)();
  });
}

void nothingStops(engine::MovieClip& clip) {
  clip.addFrameScript(1, [&clip] {
    clip.stop();
    clip.setMouseChildren(false);
  });
}

}  // namespace

Mc_uncleins2position2_511::Mc_uncleins2position2_511() {
  nothingStops(*this);
}

tractorcomingin_441::tractorcomingin_441() {
  stopAt(*this, 1);
  stopAndCallLevel(*this, 30, "reachedFarm", kInHolder);
}

goingbackLEVEL2_443::goingbackLEVEL2_443() {
  stopAndCallLevel2(*this, 30, &Level::uncleGone);
}

Symbol4_678::Symbol4_678() {
  atFrame(*this, 26, [this] {
    stop();
    Level* l = level2(*this);
    if (!l) return;
    const std::string& key = l->m.nextAction;
    if (key == "tapC1_u") l->giveOrderU();
    if (key == "tapC_h" || key == "tapC1_h") l->giveOrderH();
  });
}

mc_unclewaterpouringinbucket_517::mc_unclewaterpouringinbucket_517() {
  cueAt(*this, 10, "pourWater", kInHolder);
  stopSoundAt<Haybell>(*this, 26, SC::SOUND_WATER);
  stopAndCallLevel(*this, 36, "pouredWaterU", kInHolder);
}

Mc_cowawake_481::Mc_cowawake_481() {
  stopAndCallLevel(*this, 8, "cowGotUp", kInHolder);
}

Mc_Coweatinggrass_487::Mc_Coweatinggrass_487() {
  stopAndCallLevel(*this, 90, "grassEatDone", kInHolder);
}

mc_uncleletscleanthecow_519::mc_uncleletscleanthecow_519() {
  onLevel2(*this, 5, [](engine::MovieClip&, Level& l) { l.m.to("baby3", "look_uncle2"); });
  cueAt(*this, 8, "talkU", kInHolder);
  stopCueAndCall(*this, 27, "stopTalkU", "letsCleanCow");
}

bodyBaby3_4hurray_talk_559::bodyBaby3_4hurray_talk_559() {
  stopCueAndCall(*this, 11, "stopTalk", "hurrayDone");
}

mc_unclerubbingwithbrush_534::mc_unclerubbingwithbrush_534() {
  const std::pair<int, const char*> spots[] = {{7, "m1"}, {10, "m2"}, {14, "m3"}, {17, "m4"}};
  for (const auto& [frame, spot] : spots) {
    atFrame(*this, frame, [this, spot = std::string(spot)] {
      Level* level = level2(*this);
      if (!level) return;
      level->playEffects("mudRemove");
      if (auto* mud = level->m.clip("cow.c1." + spot)) mud->gotoAndPlay(2);
    });
  }
  atFrame(*this, 24, [this] {
    if (auto* level = level2(*this)) level->m.show("brush");
    machinery::stopSound(SC::SOUND_MUDR);
  });
  stopAndCallLevel(*this, 30, "brushDone", kInHolder);
}

mc_uncledrop_soap_on_cow111_536::mc_uncledrop_soap_on_cow111_536() {
  for (int frame : {6, 13, 20}) cueAt(*this, frame, "spray", kInHolder);
  for (int frame : {12, 19, 25}) stopSoundAt<Haybell>(*this, frame, SC::SOUND_SPRAY);
  onLevel2(*this, 9, [](engine::MovieClip&, Level& l) {
    l.m.show("soap_drop");
    l.m.to("soap_drop", 4);
  });
  stopAndCallLevel(*this, 35, "soapDropped", kInHolder);
}

mc_unclerubbingwithsponge_522::mc_unclerubbingwithsponge_522() {
  onLevel2(*this, 10, [](engine::MovieClip&, Level& l) { l.startedRubbing(); });
  // He scrubs on until the child has closed the tap.
  onLevel2(*this, 34, [](engine::MovieClip& clip, Level& l) {
    if (!l.tapDone) clip.gotoAndPlay("startRub");
  });
  stopAndCallLevel(*this, 43, "spongeDone", kInHolder);
}

mc_unclewashingcow_524::mc_unclewashingcow_524() {
  onLevel2(*this, 6, [](engine::MovieClip&, Level& l) {
    l.m.to("soap_drop", 3);
    l.playEffects("pourWater");
  });
  stopSoundAt<Haybell>(*this, 22, SC::SOUND_WATER);
  stopAndCallLevel(*this, 30, "washedCowU", kInHolder);
}

mc_unclecleanwithbroom_525::mc_unclecleanwithbroom_525() {
  stopAndCallLevel(*this, 20, "waterDone", kInHolder);
}

mc_uncletalktotovi8_533::mc_uncletalktotovi8_533() {
  stopCueAndCall(*this, 47, "stopTalkU", "uncle2TalkDone1");
}

bodyBaby3_4lookingatunclesayok_L2copy_569::bodyBaby3_4lookingatunclesayok_L2copy_569() {
  cueAt(*this, 10, "ok", kInHolder);
  // The call comes while the clip still plays; the level moves her on.
  callAt(*this, 21, "swingOkDone");
}

Mc_Swingtovi_say_ok_LEVEL2_468::Mc_Swingtovi_say_ok_LEVEL2_468() {
  stopAndCallLevel(*this, 45, "swingOkDone", kInHolder);
}

bodyBabynormalthink_L2_587::bodyBabynormalthink_L2_587() {
  cueAt(*this, 16, "talk", kInHolder);
  cueAt(*this, 39, "stopTalk", kInHolder);
  onLevel2(*this, 50, [](engine::MovieClip& clip, Level& l) {
    clip.stop();
    l.loopCnt1 = 0;
    l.thinkDone();
  });
}

bodyBabyremovedirtygrass_583::bodyBabyremovedirtygrass_583() {
  for (int frame : {5, 20, 34}) cueAt(*this, frame, "shovel", kInHolder);
  for (int frame : {12, 27, 44}) stopSoundAt<Haybell>(*this, frame, SC::SOUND_BROOM);
  stopAndCallLevel(*this, 46, "grassCleaned", kInHolder);
}

bodyBaby3_4normallookatsheep_L2_619::bodyBaby3_4normallookatsheep_L2_619() {
  cueAt(*this, 5, "talk", kInHolder);
  cueAt(*this, 45, "stopTalk", kInHolder);
  stopAndCallLevel(*this, 51, "noWaterGiven", kInHolder);
}

bodyBabynormaltalknowatergiven_588::bodyBabynormaltalknowatergiven_588() {
  cueAt(*this, 9, "talk", kInHolder);
  stopAndCallLevel(*this, 41, "noWaterGiven", kInHolder);
}

bodyBaby3_4normalpour_water_in_bucket_579::bodyBaby3_4normalpour_water_in_bucket_579() {
  stopSoundAt<Haybell>(*this, 17, SC::SOUND_WATER);
  stopAndCallLevel(*this, 23, "sheepBucektDone", kInHolder);
}

bodyBaby3_4Throw_apple_L2_618::bodyBaby3_4Throw_apple_L2_618() {
  stopAndCallLevel(*this, 14, "appleThrown", kInHolder);
}

pigeatingapple_547::pigeatingapple_547() {
  onLevel2(*this, 60, [](engine::MovieClip& clip, Level&) { clip.gotoAndPlay(110); });
}

bodyBabythrowseed_624::bodyBabythrowseed_624() {
  // First pass: the seed is down for the hen; second: the throw is done.
  auto created = std::make_shared<bool>(false);
  atFrame(*this, 1, [this, created] {
    if (*created) return;
    *created = true;
    if (auto* level = level2(*this)) level->loopCnt1 = 0;
  });
  onLevel2(*this, 21, [](engine::MovieClip& clip, Level& l) {
    if (++l.loopCnt1 == 1) {
      l.m.show("seed");
      l.henShow = true;
    } else if (l.loopCnt1 >= 2) {
      clip.stop();
      l.loopCnt1 = 0;
      l.seedDone();
    }
  });
}

mc_unclestandtalk_level2_592::mc_unclestandtalk_level2_592() {
  countedLoop<Level>(*this, 30, &Level::loopCnt1, 1, nullptr, [](engine::MovieClip&, Level& l) {
    l.playEffects("stopTalkU");
    l.brilliantKid();
  });
}

bodyBabynormalthanku_L2_630::bodyBabynormalthanku_L2_630() {
  cueAt(*this, 8, "thanx", kInHolder);
  stopAndCallLevel(*this, 25, "toviSaidThanx", kInHolder);
}

duckflytowardspond_649::duckflytowardspond_649() {
  onLevel2(*this, 13, [](engine::MovieClip& clip, Level& l) {
    clip.stop();
    l.m.to("nest_h", "go_out");
    l.m.to("pond", "splash");
    l.m.to("nest_d", "empty");
  });
}

hengoingout_656::hengoingout_656() {
  onLevel2(*this, 5, [](engine::MovieClip& clip, Level& l) {
    clip.stop();
    l.m.show("hen");
    l.m.to("hen", "walk1");
    if (auto* walk = l.m.clip("hen.h1")) walk->gotoAndPlay(1);
    l.m.to("nest_h", "empty");
  });
}

Mc_Henreating_672::Mc_Henreating_672() {
  // `eatHen` counts across the hen's meals: it is not reset here.
  onLevel2(*this, 70, [](engine::MovieClip&, Level& l) {
    if (++l.eatHen % 4 == 0) l.eatHenDone();
  });
}

Symbol12_635::Symbol12_635() {
  onLevel2(*this, 3, [](engine::MovieClip& clip, Level& l) {
    clip.stop();
    l.m.to("pond", "roam_in_water");
  });
}

movinginwater_638::movinginwater_638() {
  onLevel2(*this, 20, [](engine::MovieClip& clip, Level& l) {
    if (l.eatHen < 1) return;
    clip.stop();
    l.m.to("nest_d", "go_from_pond");
    l.m.to("pond", 1);
  });
}

duckflytowardspondcopy3_650::duckflytowardspondcopy3_650() {
  stopAndCallLevel(*this, 12, "duckGoingToEat", kInHolder);
}

Mc_Duckall_662::Mc_Duckall_662() {
  nothingStops(*this);
}

Mc_duckeating_669::Mc_duckeating_669() {
  countedLoop<Level>(*this, 22, &Level::eatDuck, 3, nullptr,
                     [](engine::MovieClip&, Level& l) { l.eatDuckDone(); });
}

duckwalk_663::duckwalk_663() {
  stopAndCallLevel2(*this, 60, &Level::sitOnEgg);
}

duckflytowardspondcopy_651::duckflytowardspondcopy_651() {
  stopAndCallLevel(*this, 27, "duckBackInNest", kInHolder);
}

duckflytowardspondcopy2_652::duckflytowardspondcopy2_652() {
  atFrame(*this, 10, [this] {
    stop();
    holderTo(*this, "normal");
  });
}

goingtonest_673::goingtonest_673() {
  stopAndCallLevel(*this, 60, "henBack", kInHolder);
}

bodyBabyopeningthedoor_622::bodyBabyopeningthedoor_622() {
  callAt(*this, 27, "doorOpened");
}

// The floor water placed on the level itself: wiped away when played on.
water_broom_anim_446::water_broom_anim_446() {
  stopAt(*this, 1);
  stopAndCallLevel(*this, 3, "waterDone", kOnLevel);
}

Mc_Shampooanim1_498::Mc_Shampooanim1_498() {
  stopAt(*this, 1);
  stopAndCallLevel(*this, 6, "soapDropped", kInHolder);
}

bodyBaby3_4normalswitch_on_d_tap_606::bodyBaby3_4normalswitch_on_d_tap_606() {
  onLevel2(*this, 20, [](engine::MovieClip&, Level& l) {
    l.m.to("tap", 2);
    l.m.show("bucket_tap", false);
    l.playEffects("tapOn");
  });
  atFrame(*this, 49, [this] {
    stop();
    holderTo(*this, "normal");
  });
}

bodyBabynormallookingatsheep_627::bodyBabynormallookingatsheep_627() {
  countedLoop<Level>(*this, 16, &Level::loopCnt1, 2, nullptr,
                     [](engine::MovieClip& clip, Level&) { holderTo(clip, "no_water"); });
}

bodyBaby3_4lookingatunclesayIcleaned_573::bodyBaby3_4lookingatunclesayIcleaned_573() {
  cueAt(*this, 25, "talk", kInHolder);
  // The call comes while the clip still plays; the level moves her on.
  callAt(*this, 160, "cleanedFarm");
}

bodyBabynormallookatuncle_508::bodyBabynormallookatuncle_508() {
  // She glances at the uncle only while she stands at her second spot.
  countedLoop<Level>(
      *this, 16, &Level::loopCnt1, 2, [](const Level& l) { return l.posH2; },
      [](engine::MovieClip&, Level&) {});
}

bodyBabytalktouncleclosehand_509::bodyBabytalktouncleclosehand_509() {
  cueAt(*this, 16, "talk", kInHolder);
  stopAt(*this, 63);
}

mc_uncletalktotovi_531::mc_uncletalktotovi_531() {
  stopAndCallLevel(*this, 72, "uncle2TalkDone", kInHolder);
}

mc_unclethrowingappletopig_526::mc_unclethrowingappletopig_526() {
  onLevel2(*this, 46, [](engine::MovieClip&, Level& l) { l.m.to("pig2", "eat"); });
  stopAndCallLevel(*this, 100, "appleThorowDone", kInHolder);
}

mc_unclestandtalktotovi_539::mc_unclestandtalktotovi_539() {
  stopAt(*this, 68);
}

mc_unclestandtalktotovi02_541::mc_unclestandtalktotovi02_541() {
  stopAt(*this, 32);
}

// --- shared with the later farm level ---

namespace {

void bubble(engine::MovieClip& clip, const char* callback) {
  // Closed, the bubble shows no request.
  clip.addFrameScript(1, [&clip] {
    clip.stop();
    if (auto inner = clip.child<engine::MovieClip>("hint")) inner->gotoAndStop(1);
  });
  stopAndCallLevel(clip, 3, callback, kOnLevel);
}

}  // namespace

Mc_HintinS2_681::Mc_HintinS2_681() {
  bubble(*this, "actHintH");
}

Mc_HintinS2uncle_685::Mc_HintinS2uncle_685() {
  bubble(*this, "actHintU");
}

Mc_Swingtovi_466::Mc_Swingtovi_466() {
  stopSoundAt<Haybell>(*this, 7, SC::SOUND_SWING);
  cueAt(*this, 8, "swing", kInHolder);
}

duckwalkcopy_668::duckwalkcopy_668() {
  atFrame(*this, 25, [this] {
    if (auto* l2 = level2(*this)) {
      stop();
      l2->m.to("duck", "eat");
    } else if (auto* l3 = common::levels::levelAt<Step3_Haybell>(*this, 2)) {
      stop();
      l3->m.to("duck", "eat");
    }
  });
}

roaming_671::roaming_671() {
  atFrame(*this, 20, [this] {
    if (auto* l = level2(*this)) {
      ++l->walkHen;
      if (l->henShow) {
        stop();
        l->henShow = false;
        l->m.to("hen", "eat");
      } else if (l->walkHen % 3 == 0) {
        l->m.to("hen", "walk1");
      }
    } else if (auto* l3 = common::levels::levelAt<Step3_Haybell>(*this, 2)) {
      ++l3->walkHen;
      if (l3->henShow && l3->walkHen % 3 == 0) {
        stop();
        l3->henShow = false;
        l3->m.to("hen", "eat");
      } else if (l3->goHen) {
        stop();
        l3->m.to("hen", "eat");
      }
    }
  });
}

void registerLevel2Clips(engine::ModuleRegistrar& r) {
#define HAYBELL_REGISTER(name) r.registerClass<name>(#name);
  HAYBELL_REGISTER(Mc_uncleins2position2_511)
  HAYBELL_REGISTER(tractorcomingin_441)
  HAYBELL_REGISTER(goingbackLEVEL2_443)
  HAYBELL_REGISTER(Symbol4_678)
  HAYBELL_REGISTER(mc_unclewaterpouringinbucket_517)
  HAYBELL_REGISTER(Mc_cowawake_481)
  HAYBELL_REGISTER(Mc_Coweatinggrass_487)
  HAYBELL_REGISTER(mc_uncleletscleanthecow_519)
  HAYBELL_REGISTER(bodyBaby3_4hurray_talk_559)
  HAYBELL_REGISTER(mc_unclerubbingwithbrush_534)
  HAYBELL_REGISTER(mc_uncledrop_soap_on_cow111_536)
  HAYBELL_REGISTER(mc_unclerubbingwithsponge_522)
  HAYBELL_REGISTER(mc_unclewashingcow_524)
  HAYBELL_REGISTER(mc_unclecleanwithbroom_525)
  HAYBELL_REGISTER(mc_uncletalktotovi8_533)
  HAYBELL_REGISTER(bodyBaby3_4lookingatunclesayok_L2copy_569)
  HAYBELL_REGISTER(Mc_Swingtovi_say_ok_LEVEL2_468)
  HAYBELL_REGISTER(bodyBabynormalthink_L2_587)
  HAYBELL_REGISTER(bodyBabyremovedirtygrass_583)
  HAYBELL_REGISTER(bodyBaby3_4normallookatsheep_L2_619)
  HAYBELL_REGISTER(bodyBabynormaltalknowatergiven_588)
  HAYBELL_REGISTER(bodyBaby3_4normalpour_water_in_bucket_579)
  HAYBELL_REGISTER(bodyBaby3_4Throw_apple_L2_618)
  HAYBELL_REGISTER(pigeatingapple_547)
  HAYBELL_REGISTER(bodyBabythrowseed_624)
  HAYBELL_REGISTER(mc_unclestandtalk_level2_592)
  HAYBELL_REGISTER(bodyBabynormalthanku_L2_630)
  HAYBELL_REGISTER(duckflytowardspond_649)
  HAYBELL_REGISTER(hengoingout_656)
  HAYBELL_REGISTER(Mc_Henreating_672)
  HAYBELL_REGISTER(Symbol12_635)
  HAYBELL_REGISTER(movinginwater_638)
  HAYBELL_REGISTER(duckflytowardspondcopy3_650)
  HAYBELL_REGISTER(Mc_Duckall_662)
  HAYBELL_REGISTER(Mc_duckeating_669)
  HAYBELL_REGISTER(duckwalk_663)
  HAYBELL_REGISTER(duckflytowardspondcopy_651)
  HAYBELL_REGISTER(duckflytowardspondcopy2_652)
  HAYBELL_REGISTER(goingtonest_673)
  HAYBELL_REGISTER(bodyBabyopeningthedoor_622)
  HAYBELL_REGISTER(water_broom_anim_446)
  HAYBELL_REGISTER(Mc_Shampooanim1_498)
  HAYBELL_REGISTER(bodyBaby3_4normalswitch_on_d_tap_606)
  HAYBELL_REGISTER(bodyBabynormallookingatsheep_627)
  HAYBELL_REGISTER(bodyBaby3_4lookingatunclesayIcleaned_573)
  HAYBELL_REGISTER(bodyBabynormallookatuncle_508)
  HAYBELL_REGISTER(bodyBabytalktouncleclosehand_509)
  HAYBELL_REGISTER(mc_uncletalktotovi_531)
  HAYBELL_REGISTER(mc_unclethrowingappletopig_526)
  HAYBELL_REGISTER(mc_unclestandtalktotovi_539)
  HAYBELL_REGISTER(mc_unclestandtalktotovi02_541)
  HAYBELL_REGISTER(Mc_HintinS2_681)
  HAYBELL_REGISTER(Mc_HintinS2uncle_685)
  HAYBELL_REGISTER(Mc_Swingtovi_466)
  HAYBELL_REGISTER(duckwalkcopy_668)
  HAYBELL_REGISTER(roaming_671)
#undef HAYBELL_REGISTER
}

}  // namespace haybell::clips
