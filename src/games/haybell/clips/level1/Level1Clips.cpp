/*
 * Describes the morning level's clips as a table: a clip's name, the owner its steps act on, and
 * the steps for given frames. A typical clip starts and silences sounds along its animation, then
 * stops and calls a level method by name, which moves the story on. Looping clips count their
 * passes in a counter of the level and report when the bound is reached. Names of methods, cues
 * and counters are strings, so a renamed level member must be changed here too.
 */
#include "games/haybell/clips/level1/Level1Clips.h"

#include "games/haybell/clips/common/HaybellClips.h"
#include "games/haybell/levels/Step1_Haybell.h"
#include "games/haybell/sound/SoundController_Haybell.h"

namespace haybell::clips {

namespace {

using SC = SoundController_Haybell;
// For the entries that count passes or use Step1_Haybell directly. Those that only give cues and
// call methods by name use kInHolder, which accepts whichever level holds the clip.
constexpr Owner kL1 = inLevel(1);

// A clip that counts its passes starts its counter at 0 when it is created,
// so a count left by an earlier clip can neither end it early nor keep it
// from ending.
std::vector<ClipScript> level1Scripts() {
  // An owner given with a frame replaces the entry's own for that frame, and frames need not be
  // listed in order, as bodyBabyeatingapple_176 shows. The magazine and the coffee clip share
  // drinkCnt: without the fresh step, a 2 left by the magazine would end the coffee on its first
  // pass instead of its third. The combing clip has no stop among its steps, so it loops on after
  // calling orderUncle.
  return {
      {"Mc_Unclereadingmagazine_91",
       kL1,
       {{1, {fresh("drinkCnt")}},
        {17,
         {shows("baby1", "comb_loop"), countReset("drinkCnt", 4, {stop(), call("magaDone")})}}}},
      {"bodyBaby3_4combinghair_248",
       kL1,
       {{1, {fresh("loopCnt1")}},
        {33, {shows("uncle1", "magazine"), countReset("loopCnt1", 3, {call("orderUncle")})}}}},
      {"Coffeepouring_205",
       kInHolder,
       {{6, {cue("waterPour")}},
        {25, {silence(SC::SOUND_WATERPOUR)}},
        {30, {stop(), call("cupFilled")}}}},
      {"Mc_Unclecoffeedrink_96",
       kL1,
       {{1, {fresh("drinkCnt")}}, {40, {countReset("drinkCnt", 3, {stop(), call("coffeeDone")})}}}},
      {"Mc_Uncletalktotoviforbreakfast_100",
       kInHolder,
       {{9, {cue("talkU")}}, {54, {cue("stopTalkU")}}, {58, {stop(), call("callTovi")}}}},
      {"bodyBaby3_4talkwhilefeeding_254",
       kInHolder,
       {{16, {cue("talk")}}, {78, {cue("stopTalk")}}, {81, {stop(), call("mFeeding")}}}},
      {"bodyBaby3_4feedingmilk_250",
       kL1,
       {{1, {fresh("loopCnt1")}},
        {16, {shows("uncle1", "omlet"), countReset("loopCnt1", 2, {stop(), call("milkDone3")})}}}},
      {"_3_4keepingthedoll_271",
       kInHolder,
       {{22, {cue("talk")}}, {63, {cue("stopTalk")}}, {73, {stop(), call("keptDoll")}}}},
      {"apple_cutting_Anim1234_108", kInHolder, {{34, {stop(), call("cutApple")}}}},
      {"Mc_Unclecuttingapple_121", kInHolder, {{46, {stop(), call("cutApple")}}}},
      {"bodyBabyeatingapple_176",
       kInHolder,
       {{13, {silence(SC::SOUND_EAT)}},
        {14, {cue("eat")}},
        {1, kL1, {fresh("loopCnt1")}},
        {50, kL1, {countReset("loopCnt1", 3, {stop(), call("appleDone1")})}}}},
      {"bodyBabymilkdrinksitinsofa_170",
       kL1,
       {{1, {fresh("loopCnt1")}},
        {13, {countReset("loopCnt1", 5, {stop(), silence(SC::SOUND_MILK), host("milk_remove")})}}}},
      {"bodyBabymilkremovesitinsofa_173", kInHolder, {{24, {stop(), call("milkDone1")}}}},
      {"Mc_Uncledrinkingwater01_140", kInHolder, {{82, {stop(), call("drinkUDone")}}}},
      {"Mc_Uncletalktotovitoplay_144",
       kInHolder,
       {{56, {cue("stopTalkU")}}, {66, {stop(), call("uPlay")}}}},
      {"bodyBabynormalsitinsofa_hurray_181",
       kL1,
       {{1, {fresh("loopCnt1")}}, {13, {countReset("loopCnt1", 3, {stop(), call("toviHurray")})}}}},
      {"Mc_Uncletalktotovitogetready_147",
       kInHolder,
       {{52, {cue("stopTalkU")}}, {116, {stop(), call("getReady")}}}},
      {"bodyBabytalkokuncle_186", kInHolder, {{15, {cue("ok")}}, {38, {stop(), call("toviOk")}}}},
      {"unclegoingout_197", kOnLevel, {{1, {stop()}}, {6, {stop(), call("uncleGone")}}}},
      {"bodyBabywearingshoe_288", kInHolder, {{36, {stop(), call("shoesDone")}}}},
      {"bodyBabywearinghat_297", kInHolder, {{17, {stop(), call("hatDone")}}}},
      {"bodyBabynormalhat_iAmReady_300", kInHolder, {{74, {stop(), call("IMReady")}}}},
      {"Symbol10_335",
       kOnLevel,
       {{1, {stop()}}, {6, {stop(), button(), call("goButtonReady")}}, {11, {stop()}}}},
      {"tractorgoing_416",
       kL1,
       {{1, {stop()}},
        {130,
         {stop(), on<Step1_Haybell>([](Step1_Haybell& l) { l.isCan6.start(); }),
          silence(SC::SOUND_TRACTORM)}}}},
      {"Mc_Uncletalktotoviok_146", {{56, {stop()}}}},
      {"bodyBabytalkwithuncle01_182", {{90, {stop()}}}},
      {"bodyBabytalkwithuncle_185", {{50, {stop()}}}},
  };
}

}  // namespace

// Builds the table and hands it over at module registration, before a level exists; levels are
// looked up only when a clip's frame runs.
void registerLevel1Clips(engine::ModuleRegistrar& r) {
  registerScripts(r, level1Scripts());
}

}  // namespace haybell::clips
