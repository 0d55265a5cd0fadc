/*
 * Scripts the kitchen animations of level 2 as a table of frame steps. A clip usually plays once,
 * stops on a late frame and reports to the level by calling one of its operations, and the level
 * decides what follows; a few instead send their own holder straight to the next label. Sounds are
 * cued by name on one frame and silenced by id on a later one. The table is registered together
 * with clipGame(), which finds the level for the steps.
 */
#include "games/posyla/clips/level2/Level2Clips.h"

#include "games/posyla/clips/PosylaClips.h"
#include "games/posyla/sound/SoundController_Posyla.h"

namespace posyla::clips {

namespace {
using SC = SoundController_Posyla;
// Used as the template argument of kRig and kOnLevel, so it fixes which level number the clips of
// this table accept.
constexpr int L = 2;

// The frame numbers belong to the artwork: the stop and the report to the level have to sit on a
// frame the clip really reaches, or the level waits for an operation that is not called. The
// silence steps follow the same timing, as in pan1_746, which cues its spray at frame 5, silences
// it at 28 and reports at 29.
std::vector<ClipScript> level2Scripts() {
  // Steps that prepare the scene go before the one that leaves the clip: Babytastestrawberry_696
  // shows tabelOutside and pinkMixture before host moves the character on, and
  // fathernormalcopy6_626 raises showBubble1 before going to normal. In the props, mouse settings
  // belong to the clip and not to a frame, so they last until another step changes them. That is
  // why Symbol17jkjkjkjkljkl_593 turns the pointer on again at frame 1 after frame 2 has turned it
  // off.
  return {
      {"Babyfoldhandlook_260", kRig<L>, {{55, {stop(), call("babyAngryDone")}}}},
      {"Babylookbell_667",
       kRig<L>,
       {{19, {cue("talk")}}, {37, {stop(), silence(SC::SOUND_TOVITALK), host("holdAnim")}}}},
      {"BabynormalASKEGG_675", kRig<L>, {{26, {stop(), call("tryToBraekEgg")}}}},
      {"Babynormalcakemixinbowl_705", kRig<L>, {{41, {stop(), call("cakeMixDone")}}}},
      {"Babynormaltovibreak3rdegg_683",
       kRig<L>,
       {{1, {cue("break")}},
        {26, {silence(SC::SOUND_EGGBREAK)}},
        {31, {stop(), call("eggDropBabyDone")}}}},
      {"Babynormaltovibreakegg_680",
       kRig<L>,
       {{4, {cue("break")}}, {21, {stop(), host("dropEgg")}}}},
      {"Babynormaltovibreakeggcopy_682",
       kRig<L>,
       {{6, {cue("break")}},
        {46, {silence(SC::SOUND_EGGBREAK)}},
        {47, {stop(), call("eggDropBabyDone1")}}}},
      {"Babynormalletsmakecake_702",
       kRig<L>,
       {{18, {cue("talk")}},
        {40, {silence(SC::SOUND_TOVITALK)}},
        {41, {stop(), call("startCake")}}}},
      {"Babynormalmilkinbowlcopy_712",
       kRig<L>,
       {{11, {cue("milk")}}, {29, {silence(SC::SOUND_MILK)}}, {41, {stop(), call("milkDone")}}}},
      // The whisking goes on after dad is called in; its counter is kept.
      {"Babynormalmixwithwhisk_666",
       kRig<L>,
       {{21, {countTo("loopCnt", 3, {call("dadComeDone")})}}}},
      {"Babynormalnosecakecopy2_672", kRig<L>, {{43, {stop(), call("creamLikingDone")}}}},
      {"Babynormalputribbononcake_699", kRig<L>, {{33, {stop(), call("ribbonDone")}}}},
      {"BabynormalsayYummy_718", kRig<L>, {{3, {cue("yummy")}}, {25, {stop(), call("tasteDone")}}}},
      {"Babynormalsugarinbowl_709", kRig<L>, {{41, {stop(), call("sugarDone")}}}},
      {"Babynormaltryingtowrite_698", kRig<L>, {{34, {stop(), call("babyTryDone")}}}},
      {"Babytastestrawberry_696",
       kRig<L>,
       {{56, {stop(), show("tabelOutside"), show("pinkMixture"), host("fr_yummy")}}}},
      {"dadcomecopy_624", kRig<L>, {{9, {stop(), call("dadComeInDone")}}}},
      {"father31_writing_I_Mom_657", kRig<L>, {{13, {stop(), call("pipeDone")}}}},
      {"fatherFROTTINGONCAKENORMAL_654", kRig<L>, {{27, {stop(), call("spreadDone")}}}},
      {"fatherFROTTINGONCAKE_653", kAlone, {{33, {stop(), host("spreadAnim")}}}},
      {"father_tovishakehand_660", kRig<L>, {{42, {stop(), call("shakeDone")}}}},
      {"fatheraskbreak2egg_641",
       kRig<L>,
       {{4, {cue("break")}},
        {47, {silence(SC::SOUND_EGGBREAK)}},
        {48, {stop(), call("dadBrokeEggDone")}}}},
      {"fatherdeepfingercakemix_631", kRig<L>, {{63, {stop(), call("noseCreamDone")}}}},
      {"fatherdeepfingercakemixcopy_637", kRig<L>, {{63, {stop(), call("creamOnLipsDone")}}}},
      {"fatherlooktovisaywait_639", kRig<L>, {{37, {stop(), call("waitSayingDone")}}}},
      {"fathernormalcopy6_626", kRig<L>, {{18, {stop(), set("showBubble1", 1), host("normal")}}}},
      {"fathernormalsayStatue_628",
       kRig<L>,
       {{16, {cue("statue")}}, {27, {stop(), call("stuteSayDone")}}}},
      {"fathersaylatesmakethecake_661", kRig<L>, {{31, {stop(), call("toviDoNatak")}}}},
      {"hintanimationfordad_760", kOnLevel<L>, {{1, {stop()}}, {3, {stop(), call("actHint1")}}}},
      {"hintanimationthinkingtoviste021copy_756",
       kOnLevel<L>,
       {{1, {stop()}}, {3, {stop(), call("actHint")}}}},
      {"pan1_746",
       kRig<L>,
       {{5, {cue("spray")}}, {28, {silence(SC::SOUND_SPRAY)}}, {29, {stop(), call("spreyDone")}}}},
      {"pan1copy_751", kRig<L>, {{25, {call("pourBatterDone")}}}},
      // Props that act only on themselves.
      {"frizqq_575", kAlone, {{1, {stop(), children(false)}}, {2, {stop(), children(true)}}}},
      {"Mc_Applecrumblebowl_723", kAlone, {{1, {stop(), children(false)}}}},
      {"Mc_Stockpot_745", kAlone, {{1, {children(false), stop()}}, {6, {stop(), pointer(false)}}}},
      {"Symbol17jkjkjkjkljkl_593",
       kAlone,
       {{1, {stop(), children(false), pointer(true)}}, {2, {stop(), pointer(false)}}}},
      {"bowlwithstrawberryfrosting_581",
       kAlone,
       {{1, {stop(), children(false)}}, {2, {stop(), pointer(false)}}}},
  };
}
}  // namespace

// The table is built afresh for this call; clipGame() is the one object shared by the clips of all
// four levels.
void registerLevel2Clips(engine::ModuleRegistrar& r) {
  common::levels::registerScripts(r, clipGame(), level2Scripts());
}

}  // namespace posyla::clips
