#include "games/posyla/clips/level2/Level2Clips.h"

#include "games/posyla/clips/ScriptedClip.h"
#include "games/posyla/sound/SoundController_Posyla.h"

namespace posyla::clips {

namespace {
using SC = SoundController_Posyla;

std::vector<ClipScript> level2Scripts() {
  return {
      {"Babyfoldhandlook_260", 2, {{55, {stop(), call("babyAngryDone")}}}},
      {"Babylookbell_667",
       2,
       {{19, {cue("talk")}}, {37, {stop(), stopSound(SC::SOUND_TOVITALK), holderTo("holdAnim")}}}},
      {"BabynormalASKEGG_675", 2, {{26, {stop(), call("tryToBraekEgg")}}}},
      {"Babynormalcakemixinbowl_705", 2, {{41, {stop(), call("cakeMixDone")}}}},
      {"Babynormaltovibreak3rdegg_683",
       2,
       {{1, {cue("break")}},
        {26, {stopSound(SC::SOUND_EGGBREAK)}},
        {31, {stop(), call("eggDropBabyDone")}}}},
      {"Babynormaltovibreakegg_680", 2, {{4, {cue("break")}}, {21, {stop(), holderTo("dropEgg")}}}},
      {"Babynormaltovibreakeggcopy_682",
       2,
       {{6, {cue("break")}},
        {46, {stopSound(SC::SOUND_EGGBREAK)}},
        {47, {stop(), call("eggDropBabyDone1")}}}},
      {"Babynormalletsmakecake_702",
       2,
       {{18, {cue("talk")}},
        {40, {stopSound(SC::SOUND_TOVITALK)}},
        {41, {stop(), call("startCake")}}}},
      {"Babynormalmilkinbowlcopy_712",
       2,
       {{11, {cue("milk")}}, {29, {stopSound(SC::SOUND_MILK)}}, {41, {stop(), call("milkDone")}}}},
      // The whisking goes on after dad is called in; its counter is kept.
      {"Babynormalmixwithwhisk_666", 2, {{21, {countPasses(3, {call("dadComeDone")})}}}},
      {"Babynormalnosecakecopy2_672", 2, {{43, {stop(), call("creamLikingDone")}}}},
      {"Babynormalputribbononcake_699", 2, {{33, {stop(), call("ribbonDone")}}}},
      {"BabynormalsayYummy_718", 2, {{3, {cue("yummy")}}, {25, {stop(), call("tasteDone")}}}},
      {"Babynormalsugarinbowl_709", 2, {{41, {stop(), call("sugarDone")}}}},
      {"Babynormaltryingtowrite_698", 2, {{34, {stop(), call("babyTryDone")}}}},
      {"Babytastestrawberry_696",
       2,
       {{56, {stop(), childShow("tabelOutside"), childShow("pinkMixture"), holderTo("fr_yummy")}}}},
      {"dadcomecopy_624", 2, {{9, {stop(), call("dadComeInDone")}}}},
      {"father31_writing_I_Mom_657", 2, {{13, {stop(), call("pipeDone")}}}},
      {"fatherFROTTINGONCAKENORMAL_654", 2, {{27, {stop(), call("spreadDone")}}}},
      {"fatherFROTTINGONCAKE_653", 0, {{33, {stop(), holderTo("spreadAnim")}}}},
      {"father_tovishakehand_660", 2, {{42, {stop(), call("shakeDone")}}}},
      {"fatheraskbreak2egg_641",
       2,
       {{4, {cue("break")}},
        {47, {stopSound(SC::SOUND_EGGBREAK)}},
        {48, {stop(), call("dadBrokeEggDone")}}}},
      {"fatherdeepfingercakemix_631", 2, {{63, {stop(), call("noseCreamDone")}}}},
      {"fatherdeepfingercakemixcopy_637", 2, {{63, {stop(), call("creamOnLipsDone")}}}},
      {"fatherlooktovisaywait_639", 2, {{37, {stop(), call("waitSayingDone")}}}},
      {"fathernormalcopy6_626", 2, {{18, {stop(), raiseBubble(1), holderTo("normal")}}}},
      {"fathernormalsayStatue_628",
       2,
       {{16, {cue("statue")}}, {27, {stop(), call("stuteSayDone")}}}},
      {"fathersaylatesmakethecake_661", 2, {{31, {stop(), call("toviDoNatak")}}}},
      {"hintanimationfordad_760", 1, {{1, {stop()}}, {3, {stop(), call("actHint1")}}}},
      {"hintanimationthinkingtoviste021copy_756",
       1,
       {{1, {stop()}}, {3, {stop(), call("actHint")}}}},
      {"pan1_746",
       2,
       {{5, {cue("spray")}},
        {28, {stopSound(SC::SOUND_SPRAY)}},
        {29, {stop(), call("spreyDone")}}}},
      {"pan1copy_751", 2, {{25, {call("pourBatterDone")}}}},
      // Props that act only on themselves.
      {"frizqq_575", 0, {{1, {stop(), children(false)}}, {2, {stop(), children(true)}}}},
      {"Mc_Applecrumblebowl_723", 0, {{1, {stop(), children(false)}}}},
      {"Mc_Stockpot_745", 0, {{1, {children(false), stop()}}, {6, {stop(), pointer(false)}}}},
      {"Symbol17jkjkjkjkljkl_593",
       0,
       {{1, {stop(), children(false), pointer(true)}}, {2, {stop(), pointer(false)}}}},
      {"bowlwithstrawberryfrosting_581",
       0,
       {{1, {stop(), children(false)}}, {2, {stop(), pointer(false)}}}},
  };
}
}  // namespace

void registerLevel2Clips(engine::ModuleRegistrar& r) {
  registerScripts(r, 2, level2Scripts());
}

}  // namespace posyla::clips
