/*
 * Builds the frame scripts of level 3's clips as one table and registers them. A row ties a clip's
 * symbol name to an owner and to the frames where steps run: stopping, asking for a cue, silencing
 * an effect, sending another clip to a label or calling the level back by name. The level decides
 * what follows such a call. Several rows count their loops in the same level counter, loopCnt1, so
 * two of those clips running at once would disturb each other's count.
 */
#include "games/haybell/clips/level3/Level3Clips.h"

#include <initializer_list>

#include "games/haybell/clips/common/HaybellClips.h"
#include "games/haybell/levels/Step3_Haybell.h"
#include "games/haybell/sound/SoundController_Haybell.h"

namespace haybell::clips {

namespace {

using SC = SoundController_Haybell;
using L3 = Step3_Haybell;
// Stands as the owner of a whole row or of a single frame, as at frame 45 of
// Mc_Swingtovithinkcopy_717, whose row is otherwise kInHolder.
constexpr Owner kL3 = inLevel(3);

// The frames of `then`, each at the frames of `frames`.
void at(std::vector<ScriptFrame>& script, std::initializer_list<int> frames, const Step& then) {
  // An empty frame list adds nothing, which is how a caller of repeats leaves out the cues or the
  // stops.
  for (int frame : frames) script.push_back({frame, {then}});
}

// An eating or shearing clip: the cue at `cueFrames`, the effect `effect`
// stopped at `stopFrames`, and the last frame's call (none when empty).
std::vector<ScriptFrame> repeats(std::initializer_list<int> cueFrames, const char* cueName,
                                 std::initializer_list<int> stopFrames, int effect,
                                 std::vector<ScriptFrame> rest = {}) {
  // Entries come out grouped, not sorted by frame: bodyBabysoupeating_803 gets 24, 36, 75, 112,
  // then the cues at 25, 64, 103, then 113.
  std::vector<ScriptFrame> script;
  at(script, stopFrames, silence(effect));
  at(script, cueFrames, cue(cueName));
  // The entries can be moved out because `rest` is this function's own copy. When it is empty, as
  // for Mc_woolremovingfromloop_840, nothing in the script stops the clip.
  for (ScriptFrame& frame : rest) script.push_back(std::move(frame));
  return script;
}

// Frame numbers refer to each clip's own timeline, so an animation that changes length needs its
// row changed too. Where a frame both stops the clip and calls the level, stop() is listed first,
// so that the level's callback can send the clip elsewhere without the stop undoing it.
std::vector<ClipScript> level3Scripts() {
  return {
      {"Mc_Cowcollectmilkinbucket_727", kInHolder, {{41, {stop(), call("milkCollected")}}}},
      {"Mc_Swingtovithink_467",
       kL3,
       {{1, {fresh("loopCnt1")}},
        {11, {countReset("loopCnt1", 1, {stop(), call("thinkSwingDone")})}}}},
      {"Mc_Swingtovithinkcopy_717",
       kInHolder,
       {{21, {cue("talk")}},
        {41, {cue("stopTalk")}},
        {45, kL3, {needsLevel(), stop(), set("loopCnt1", 0), call("thinkSwingDone")}}}},
      {"Mc_Unclebuneating_812", kInHolder, {{120, {stop(), call("bunDone")}}}},
      {"Mc_Unclesoupeating_814", kInHolder,
       repeats({}, "", {23, 43, 86, 128}, SC::SOUND_EAT1, {{129, {stop(), call("soupUDone")}}})},
      {"Mc_Uncledrinkingwater01copy_815", kInHolder, {{57, {stop(), call("drinkUDone")}}}},
      {"Mc_Unclenormal_talk_anim_L3copy_816",
       kInHolder,
       {{7, {cue("talkU")}}, {54, {stop(), cue("stopTalkU"), call("talkDone")}}}},
      {"bodyBabyeatingbanana_802", kInHolder,
       repeats({14, 50, 86}, "eat", {37, 106}, SC::SOUND_EAT,
               {{112, {stop(), call("bananaDone")}}})},
      {"bodyBabysoupeating_803", kInHolder,
       repeats({25, 64, 103}, "soupEat", {24, 36, 75, 112}, SC::SOUND_EAT1,
               {{113, {stop(), call("soupHDone")}}})},
      {"bodyBabywaterdrinkcopy_797",
       kL3,
       {{1, {fresh("drinkH")}},
        {13,
         {countReset("drinkH", 1,
                     {stop(), silence(SC::SOUND_DRINK), send("baby1", "remove_bottle")})}}}},
      {"bodyBabywaterremove_800", kInHolder, {{24, {stop(), call("drinkHDone")}}}},
      {"bodyBabynormal_say_ok_L3copy_806",
       kInHolder,
       {{10, {cue("ok")}}, {29, {stop(), call("toviSaidOk")}}}},
      {"objectall_828", kOnLevel, {{1, {stop()}}, {5, {stop(), call("objDisappeared")}}}},
      {"mc_unclekeepingbucket_737",
       kInHolder,
       {{9, kL3, {send("cow", "machine_bucket")}}, {18, {stop(), call("putBucketC")}}}},
      {"Mc_woolremovingfromsheep_837", kInHolder,
       repeats({25, 55, 88}, "woolMachine", {}, 0,
               {{109, kL3, {needsLevel(), stop(), send("sheep", "wool_loop")}}})},
      {"Mc_woolremovingfromloop_840", kInHolder,
       repeats({6, 32, 66, 101}, "woolMachine", {5, 31, 65, 100, 124}, SC::SOUND_WOOLM)},
      {"Mc_woolremovingfromsheephair_841",
       kInHolder,
       {{2, kL3, {silence(SC::SOUND_WOOLM), cue("woolMachine")}},
        {29, {stop(), call("woolDone1")}}}},
      {"bodyBabykeepinginbasket_757",
       kL3,
       {{11, {frame("basket2", 2)}}, {16, kL3, {needsLevel(), stop(), call("placedEgg")}}}},
      {"bodyBabygettingshocked_761",
       kL3,
       {{1, {fresh("loopCnt1")}},
        {18,
         {countReset("loopCnt1", 2, {stop(), silence(SC::SOUND_SHOCK), call("toviShocked")})}}}},
      {"bodyBabyclaping_so_cute_764",
       kInHolder,
       {{10, {cue("talk")}}, {29, {cue("stopTalk")}}, {36, {stop(), call("soCute")}}}},
      {"eggbreakingcopy2_744",
       kInHolder,
       {{1, {stop()}}, {15, {cue("babyDuck")}}, {72, {stop(), call("duckingCame")}}}},
      // One duckling comes out per throw; the fourth ends the shearing. She
      // throws on until the level sends her elsewhere.
      {"bodyBabythrowseedst3_765",
       kL3,
       {{1, {fresh("loopCnt1")}}, {23, {on<L3>([](L3& l) {
                                     // Brings one duckling out: visible, tappable and walking to
                                     // the food. It captures `l` by reference because it is used
                                     // only during this call.
                                     const auto out = [&l](const char* duckling) {
                                       l.m.show(duckling);
                                       l.m.tappable(duckling);
                                       l.m.to(duckling, "walk_food");
                                     };
                                     // The counter rises before the choice: from 0, the first
                                     // throw takes case 1. The fifth and later throws reach
                                     // default and change nothing but the count.
                                     switch (++l.loopCnt1) {
                                       case 1:
                                         l.m.to("duck", "walk1");
                                         l.playEffects("babyDuck");
                                         out("duck1");
                                         // The duckling's picture in the nest goes as its walking
                                         // clip appears, so it is not seen twice.
                                         l.m.show("nest_d.d1", false);
                                         break;
                                       case 2:
                                         out("duck2");
                                         l.m.show("nest_d.d2", false);
                                         break;
                                       case 3:
                                         out("duck3");
                                         l.m.to("nest_d", "normal01");
                                         break;
                                       case 4:
                                         l.woolDone();
                                         break;
                                       default:
                                         break;
                                     }
                                   })}}}},
      {"mc_unclestandtalkcopy_753",
       kInHolder,
       {{54, {stop(), cue("stopTalkU"), call("letsGoBack")}}}},
      {"mc_unclestandtalk_go_back_L3_754",
       kInHolder,
       {{19, {stop(), cue("stopTalkU"), call("letsGoTovi")}}}},
      {"bodyBabynormallookatUncle3_ok_L3_772",
       kInHolder,
       {{8, {cue("ok")}}, {22, {stop(), call("tovi2SaidOk")}}}},
      {"bodyBabynormallookatUncle3_ok_L3copy_773",
       kInHolder,
       {{10, {cue("ok")}}, {25, {stop(), call("tovi2SaidOkB")}}}},
      {"mc_eggdispar123_s_746", kInHolder, {{15, {stop(), call("eggDisappeared")}}}},
      {"bodyBabycollectingeggs_782",
       kL3,
       {{36, {frame("nest_h", 1)}}, {70, kL3, {needsLevel(), stop(), call("collectedEgg")}}}},
      // The call comes while the clip still plays; the level moves her on.
      {"bodyBabykeepingduckling_778",
       kL3,
       {{32, {send("nest_d", "normal3")}}, {61, {call("ducklingDropped")}}}},
      {"bodyBabycallinguncle_780",
       kL3,
       {{1, {fresh("loopCnt1")}},
        {16, {countReset("loopCnt1", 2, {stop(), call("calledUncle")})}}}},
      {"mc_unclestandtalk_750", kInHolder, {{39, {stop(), call("keepAside")}}}},
      {"babywalkforfood_846", {{45, {stop(), host("eat")}}}},
      // The walk to the food that brings the child's pending request back.
      {"babywalkforfoodcopy_849",
       kL3,
       {{31, {send("baby2", "normal"), on<L3>([](L3& l) {
                // The wait ends and the response time returns to 0 together, so time from before
                // the walk does not count against the request. The bubble is allowed back at frame
                // 31, before the walk stops at frame 51.
                l.m.isWaitingH = false;
                l.m.responseTimeH = 0;
                l.m.changeExp = false;
                l.m.showBubbleH = true;
              })}},
        {51, {stop()}}}},
      {"goingback_711", kL3, {{60, {needsLevel(), stop(), call("gameEnd")}}}},
  };
}

}  // namespace

// Rows are matched by symbol name as plain strings, so the compiler cannot catch a misspelt one.
void registerLevel3Clips(engine::ModuleRegistrar& r) {
  registerScripts(r, level3Scripts());
}

}  // namespace haybell::clips
