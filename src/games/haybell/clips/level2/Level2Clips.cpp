/*
 * Describes the clips of the second level as a table of frames and steps, together with a few
 * clips that the third level shows as well. Plain entries start and silence sounds, stop, and call
 * a level method by name. The lambdas hold what depends on the level's state, and through it the
 * clips steer one another: throwing seed sets henShow, the roaming hen reads it and goes to eat,
 * and the pond clip waits until a meal has been counted in eatHen.
 */
#include "games/haybell/clips/level2/Level2Clips.h"

#include <string>

#include "games/haybell/clips/common/HaybellClips.h"
#include "games/haybell/levels/Step2_Haybell.h"
#include "games/haybell/levels/Step3_Haybell.h"
#include "games/haybell/sound/SoundController_Haybell.h"

namespace haybell::clips {

namespace {

using SC = SoundController_Haybell;
using L2 = Step2_Haybell;
using L3 = Step3_Haybell;
// Steps under this owner act only when a Step2_Haybell is two parents up, which on<L2> and the
// level's own props rely on.
constexpr Owner kL2 = inLevel(2);
// Used for the shared clips, whose frames carry one set of steps for each level.
constexpr Owner kL3 = inLevel(3);

// A prop that only rests: its parts take no taps.
std::vector<ScriptFrame> resting() {
  return {{1, {stop(), children(false)}}};
}

// A bubble of the farm levels: closed, it shows no request; at "canAct" it
// calls the level's `callback`.
std::vector<ScriptFrame> bubble(const char* callback) {
  // Closing needs no level, so frame 1 has no owner. Frame 3 looks for the level one parent up, so
  // the bubble must be placed directly on it for the callback to be reached.
  return {{1, {stop(), inner("hint", 1)}}, {3, kOnLevel, {stop(), call(callback)}}};
}

std::vector<ClipScript> level2Scripts() {
  // An owner given with a frame replaces the entry's for that frame only: in
  // mc_uncleletscleanthecow_519, frame 5 acts in level 2 alone, while frames 8 and 27 act in
  // whichever level holds the clip. Frames may be listed out of order, which lets repeated sounds
  // be grouped: the soap clip starts its spray on 6, 13 and 20 and silences it on 12, 19 and 25.
  return {
      {"Mc_uncleins2position2_511", resting()},
      {"tractorcomingin_441", kInHolder, {{1, {stop()}}, {30, {stop(), call("reachedFarm")}}}},
      {"goingbackLEVEL2_443", kL2, {{30, {stop(), call("uncleGone")}}}},
      {"Symbol4_678", kL2, {{26, {stop(), on<L2>([](L2& l) {
                                    // The action the level waits for decides which order is given.
                                    // With a value other than these three the clip only stops.
                                    const std::string& key = l.m.nextAction;
                                    if (key == "tapC1_u") l.giveOrderU();
                                    if (key == "tapC_h" || key == "tapC1_h") l.giveOrderH();
                                  })}}}},
      {"mc_unclewaterpouringinbucket_517",
       kInHolder,
       {{10, {cue("pourWater")}},
        {26, {silence(SC::SOUND_WATER)}},
        {36, {stop(), call("pouredWaterU")}}}},
      {"Mc_cowawake_481", kInHolder, {{8, {stop(), call("cowGotUp")}}}},
      {"Mc_Coweatinggrass_487", kInHolder, {{90, {stop(), call("grassEatDone")}}}},
      {"mc_uncleletscleanthecow_519",
       kInHolder,
       {{5, kL2, {send("baby3", "look_uncle2")}},
        {8, {cue("talkU")}},
        {27, {stop(), cue("stopTalkU"), call("letsCleanCow")}}}},
      {"bodyBaby3_4hurray_talk_559",
       kInHolder,
       {{11, {stop(), cue("stopTalk"), call("hurrayDone")}}}},
      {"mc_unclerubbingwithbrush_534",
       kInHolder,
       {{7, kL2, {cue("mudRemove"), play("cow.c1.m1", 2)}},
        {10, kL2, {cue("mudRemove"), play("cow.c1.m2", 2)}},
        {14, kL2, {cue("mudRemove"), play("cow.c1.m3", 2)}},
        {17, kL2, {cue("mudRemove"), play("cow.c1.m4", 2)}},
        {24, kL2, {show("brush"), silence(SC::SOUND_MUDR)}},
        {30, {stop(), call("brushDone")}}}},
      {"mc_uncledrop_soap_on_cow111_536",
       kInHolder,
       {{6, {cue("spray")}},
        {13, {cue("spray")}},
        {20, {cue("spray")}},
        {12, {silence(SC::SOUND_SPRAY)}},
        {19, {silence(SC::SOUND_SPRAY)}},
        {25, {silence(SC::SOUND_SPRAY)}},
        {9, kL2, {show("soap_drop"), frame("soap_drop", 4)}},
        {35, {stop(), call("soapDropped")}}}},
      {"mc_unclerubbingwithsponge_522",
       kInHolder,
       {{10, kL2, {call("startedRubbing")}},
        // He scrubs on until the child has closed the tap.
        {34, kL2, {on<L2>([](engine::MovieClip& clip, L2& l) {
           // Tested once a pass: a tap closed in the middle of a pass takes effect when frame 34
           // comes round again. The clip then runs on to frame 43, which stops it and calls
           // spongeDone.
           if (!l.tapDone) clip.gotoAndPlay("startRub");
         })}},
        {43, {stop(), call("spongeDone")}}}},
      {"mc_unclewashingcow_524",
       kInHolder,
       {{6, kL2, {frame("soap_drop", 3), cue("pourWater")}},
        {22, {silence(SC::SOUND_WATER)}},
        {30, {stop(), call("washedCowU")}}}},
      {"mc_unclecleanwithbroom_525", kInHolder, {{20, {stop(), call("waterDone")}}}},
      {"mc_uncletalktotovi8_533",
       kInHolder,
       {{47, {stop(), cue("stopTalkU"), call("uncle2TalkDone1")}}}},
      // The call comes while the clip still plays; the level moves her on.
      {"bodyBaby3_4lookingatunclesayok_L2copy_569",
       kInHolder,
       {{10, {cue("ok")}}, {21, {call("swingOkDone")}}}},
      {"Mc_Swingtovi_say_ok_LEVEL2_468", kInHolder, {{45, {stop(), call("swingOkDone")}}}},
      {"bodyBabynormalthink_L2_587",
       kInHolder,
       {{16, {cue("talk")}},
        {39, {cue("stopTalk")}},
        {50, kL2, {needsLevel(), stop(), set("loopCnt1", 0), call("thinkDone")}}}},
      {"bodyBabyremovedirtygrass_583",
       kInHolder,
       {{5, {cue("shovel")}},
        {20, {cue("shovel")}},
        {34, {cue("shovel")}},
        {12, {silence(SC::SOUND_BROOM)}},
        {27, {silence(SC::SOUND_BROOM)}},
        {44, {silence(SC::SOUND_BROOM)}},
        {46, {stop(), call("grassCleaned")}}}},
      {"bodyBaby3_4normallookatsheep_L2_619",
       kInHolder,
       {{5, {cue("talk")}}, {45, {cue("stopTalk")}}, {51, {stop(), call("noWaterGiven")}}}},
      {"bodyBabynormaltalknowatergiven_588",
       kInHolder,
       {{9, {cue("talk")}}, {41, {stop(), call("noWaterGiven")}}}},
      {"bodyBaby3_4normalpour_water_in_bucket_579",
       kInHolder,
       {{17, {silence(SC::SOUND_WATER)}}, {23, {stop(), call("sheepBucektDone")}}}},
      {"bodyBaby3_4Throw_apple_L2_618", kInHolder, {{14, {stop(), call("appleThrown")}}}},
      {"pigeatingapple_547", kL2, {{60, {needsLevel(), playFrom(110)}}}},
      // First pass: the seed is down for the hen; second: the throw is done.
      {"bodyBabythrowseed_624",
       kL2,
       {{1, {fresh("loopCnt1")}}, {21, {on<L2>([](engine::MovieClip& clip, L2& l) {
                                     // The counter is 0 when the clip is created and is kept as
                                     // the clip loops. The first time here it becomes 1, the seed
                                     // appears and the clip plays on; the second time it becomes 2
                                     // and the throw ends.
                                     if (++l.loopCnt1 == 1) {
                                       l.m.show("seed");
                                       // Read by roaming_671 on its frame 20, which sends the hen
                                       // to the seed.
                                       l.henShow = true;
                                     } else if (l.loopCnt1 >= 2) {
                                       clip.stop();
                                       // Cleared before seedDone, so whatever the level starts
                                       // from there finds loopCnt1 at 0; other clips count in it
                                       // too.
                                       l.loopCnt1 = 0;
                                       l.seedDone();
                                     }
                                   })}}}},
      {"mc_unclestandtalk_level2_592",
       kL2,
       {{1, {fresh("loopCnt1")}},
        {30, {countReset("loopCnt1", 1, {stop(), cue("stopTalkU"), call("brilliantKid")})}}}},
      {"bodyBabynormalthanku_L2_630",
       kInHolder,
       {{8, {cue("thanx")}}, {25, {stop(), call("toviSaidThanx")}}}},
      {"duckflytowardspond_649",
       kL2,
       {{13,
         {needsLevel(), stop(), send("nest_h", "go_out"), send("pond", "splash"),
          send("nest_d", "empty")}}}},
      {"hengoingout_656",
       kL2,
       {{5,
         {needsLevel(), stop(), show("hen"), send("hen", "walk1"), play("hen.h1", 1),
          send("nest_h", "empty")}}}},
      // `eatHen` counts across the hen's meals: it is not reset here.
      {"Mc_Henreating_672", kL2, {{70, {on<L2>([](L2& l) {
                                     // Since the count runs on, the level is told at 4, 8, 12 and
                                     // so on, once for every four passes of frame 70.
                                     if (++l.eatHen % 4 == 0) l.eatHenDone();
                                   })}}}},
      {"Symbol12_635", kL2, {{3, {needsLevel(), stop(), send("pond", "roam_in_water")}}}},
      {"movinginwater_638", kL2, {{20, {on<L2>([](engine::MovieClip& clip, L2& l) {
                                     // The pond clip loops until the hen's eating has been counted
                                     // at least once. Then it stops, sends nest_d to
                                     // "go_from_pond" and puts the pond back to frame 1.
                                     if (l.eatHen < 1) return;
                                     clip.stop();
                                     l.m.to("nest_d", "go_from_pond");
                                     l.m.to("pond", 1);
                                   })}}}},
      {"duckflytowardspondcopy3_650", kInHolder, {{12, {stop(), call("duckGoingToEat")}}}},
      {"Mc_Duckall_662", resting()},
      {"Mc_duckeating_669",
       kL2,
       {{1, {fresh("eatDuck")}}, {22, {countReset("eatDuck", 3, {stop(), call("eatDuckDone")})}}}},
      {"duckwalk_663", kL2, {{60, {stop(), call("sitOnEgg")}}}},
      {"duckflytowardspondcopy_651", kInHolder, {{27, {stop(), call("duckBackInNest")}}}},
      {"duckflytowardspondcopy2_652", {{10, {stop(), host("normal")}}}},
      {"goingtonest_673", kInHolder, {{60, {stop(), call("henBack")}}}},
      {"bodyBabyopeningthedoor_622", kInHolder, {{27, {call("doorOpened")}}}},
      // The floor water placed on the level itself: wiped away when played on.
      {"water_broom_anim_446", kOnLevel, {{1, {stop()}}, {3, {stop(), call("waterDone")}}}},
      {"Mc_Shampooanim1_498", kInHolder, {{1, {stop()}}, {6, {stop(), call("soapDropped")}}}},
      {"bodyBaby3_4normalswitch_on_d_tap_606",
       kL2,
       {{20, {frame("tap", 2), show("bucket_tap", false), cue("tapOn")}},
        {49, {stop(), host("normal")}}}},
      {"bodyBabynormallookingatsheep_627",
       kL2,
       {{1, {fresh("loopCnt1")}}, {16, {countReset("loopCnt1", 2, {stop(), host("no_water")})}}}},
      // The call comes while the clip still plays; the level moves her on.
      {"bodyBaby3_4lookingatunclesayIcleaned_573",
       kInHolder,
       {{25, {cue("talk")}}, {160, {call("cleanedFarm")}}}},
      // She glances at the uncle only while she stands at her second spot.
      {"bodyBabynormallookatuncle_508",
       kL2,
       {{1, {fresh("loopCnt1")}}, {16, {on<L2>([](engine::MovieClip& clip, L2& l) {
                                     // While posH2 is false the test ends before the increment, so
                                     // passes at her first spot are not counted. At the second
                                     // spot, pass one makes the counter 1 and returns; pass two
                                     // makes it 2 and the clip stops.
                                     if (!l.posH2 || ++l.loopCnt1 < 2) return;
                                     l.loopCnt1 = 0;
                                     clip.stop();
                                   })}}}},
      {"bodyBabytalktouncleclosehand_509", kInHolder, {{16, {cue("talk")}}, {63, {stop()}}}},
      {"mc_uncletalktotovi_531", kInHolder, {{72, {stop(), call("uncle2TalkDone")}}}},
      {"mc_unclethrowingappletopig_526",
       kInHolder,
       {{46, kL2, {send("pig2", "eat")}}, {100, {stop(), call("appleThorowDone")}}}},
      {"mc_unclestandtalktotovi_539", {{68, {stop()}}}},
      {"mc_unclestandtalktotovi02_541", {{32, {stop()}}}},
      // --- shared with the later farm level ---
      {"Mc_HintinS2_681", bubble("actHintH")},
      {"Mc_HintinS2uncle_685", bubble("actHintU")},
      {"Mc_Swingtovi_466", kInHolder, {{7, {silence(SC::SOUND_SWING)}}, {8, {cue("swing")}}}},
      {"duckwalkcopy_668",
       {{25, kL2, {needsLevel(), stop(), send("duck", "eat")}},
        {25, kL3, {needsLevel(), stop(), send("duck", "eat")}}}},
      {"roaming_671",
       {{20, kL2, {needsLevel(), on<L2>([](engine::MovieClip& clip, L2& l) {
                     // Counts every pass, with or without seed, because the remainder test below
                     // depends on it.
                     ++l.walkHen;
                     // In this level seed comes first: the hen goes to eat at the end of the
                     // current pass, whatever the count.
                     if (l.henShow) {
                       clip.stop();
                       // Cleared as it is used, so one throw of seed sends her to eat once.
                       l.henShow = false;
                       l.m.to("hen", "eat");
                     } else if (l.walkHen % 3 == 0) {
                       // Without seed, passes 3, 6, 9 and so on send her back to "walk1"; on the
                       // others the clip simply plays on.
                       l.m.to("hen", "walk1");
                     }
                   })}},
        {20, kL3, {needsLevel(), on<L3>([](engine::MovieClip& clip, L3& l) {
                     ++l.walkHen;
                     // Here seed must wait for a multiple of three, unlike in level 2: if henShow
                     // is set when walkHen is 4, this branch takes it at 6.
                     if (l.henShow && l.walkHen % 3 == 0) {
                       clip.stop();
                       l.henShow = false;
                       l.m.to("hen", "eat");
                     } else if (l.goHen) {
                       // goHen sends her to eat on any pass. This branch leaves both goHen and
                       // henShow as they are, so seed that is already down still counts for a
                       // later pass.
                       clip.stop();
                       l.m.to("hen", "eat");
                     }
                   })}}}},
  };
}

}  // namespace

void registerLevel2Clips(engine::ModuleRegistrar& r) {
  // Includes the clips shared with level 3, so that level needs this call as well.
  registerScripts(r, level2Scripts());
}

}  // namespace haybell::clips
