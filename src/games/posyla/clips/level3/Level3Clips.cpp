/*
 * Scripts the night animations of level 3 as a table of frame steps. Clips play, cue sounds and
 * report to the level when they end, or send their holder to the next label. Several clips of the
 * child and the father also move the shared roomLight instance, so the look of the room depends on
 * which of them have run and in what order.
 */
#include "games/posyla/clips/level3/Level3Clips.h"

#include "games/posyla/clips/PosylaClips.h"
#include "games/posyla/sound/SoundController_Posyla.h"

namespace posyla::clips {

namespace {
using SC = SoundController_Posyla;
constexpr int L = 3;

// next() moves roomLight one frame on from wherever it is, not to a fixed frame.
// fathernormalaskglowl_864 does so at frames 4 and 8, so a light at frame f ends at f + 2; the
// other three light clips add one each. Running one of them twice, or skipping one, shifts the
// light for the clips after it.
std::vector<ClipScript> level3Scripts() {
  // A countTo bound of 1 is met on the first pass: loopCnt goes from 0 to 1 and the steps run at
  // once. It still has to be cleared, because the next counting clip uses the same field. Where a
  // clip changes someone else as well, that comes before its own exit, as when the father sends
  // baby1 to dadClap at frame 3 and leaves for shuAnim at frame 8.
  return {
      {"Babyglowlighton_882",
       kRig<L>,
       {{5, {next("roomLight")}}, {17, {stop(), call("toviLightDone")}}}},
      {"Babyglowlightoncopy_883",
       kRig<L>,
       {{4, {next("roomLight")}}, {7, {stop(), call("toviLightDone1")}}}},
      {"Babynormalcopy6_876", kRig<L>, {{12, {cue("ok")}}, {19, {stop(), call("okThumbDone")}}}},
      {"Babynormaldropcuptable_924", kRig<L>, {{6, {stop(), call("babyChocoDone")}}}},
      {"Babynormaldroptrophycopy2_928", kRig<L>, {{8, {stop(), call("knifeDone")}}}},
      {"Babynormaldroptrophycopy_927", kRig<L>, {{5, {stop(), call("babyTrophyDone")}}}},
      {"BabynormallookdownSAYNILLO_887",
       kRig<L>,
       {{4, {cue("talk")}}, {27, {stop(), call("babyShuDone")}}}},
      {"Babynormallookdowncopy3_917", kRig<L>, {{11, {stop(), call("pattlesSeen")}}}},
      {"Babynormallooklovenillo_890",
       kRig<L>,
       {{13, {countTo("loopCnt", 1, {stop(), set("loopCnt", 0), host("loveAnim1")})}}}},
      {"Babynormallooknillocopy_879",
       kRig<L>,
       {{13, {stop(), set("showBubble", 1), host("normal")}}}},
      {"Babynormallooksleepnillo_904",
       kRig<L>,
       {{9, {countTo("loopCnt", 1, {stop(), set("loopCnt", 0), call("nilloSleep")})}}}},
      {"Babynormalsayoh_881", kRig<L>, {{13, {stop(), call("ohDone")}}}},
      {"Babyopeneye_shock_950",
       kRig<L>,
       {{3, {silence(SC::SOUND_SLEEP)}},
        {6, {cue("shock")}},
        {15, {stop(), call("babyShockDone")}}}},
      {"dadslowwalk_811", kRig<L>, {{25, {stop(), call("dadReached")}}}},
      {"fathernormalaskglowl_864",
       kRig<L>,
       {{3, {send("baby1", "dadClap"), cue("clap")}},
        {4, {next("roomLight")}},
        {8, {stop(), next("roomLight"), host("shuAnim")}}}},
      {"fathernormalaskglowlcopy_865",
       kRig<L>,
       {{4, {next("roomLight")}}, {7, {stop(), call("dadLightDone")}}}},
      {"fathernormalcopy3_869", kRig<L>, {{25, {stop(), call("startDecorate")}}}},
      {"fathernormalsayshhhhh_866",
       kRig<L>,
       {{3, {cue("shu")}}, {10, {stop(), call("dadShuDone")}}}},
      {"fatherplacechocolatecup_837", kRig<L>, {{8, {stop(), call("chocoDone")}}}},
      {"fatherplacegiftbox_839", kRig<L>, {{12, {stop(), call("giftDone")}}}},
      {"fatherplaceoncake_833", kRig<L>, {{9, {stop(), call("cakeDone")}}}},
      {"fatherplaceontrophy_835", kRig<L>, {{9, {stop(), call("trophyDone")}}}},
      {"fathersaytovi_861", kRig<L>, {{8, {cue("tovi")}}, {20, {stop(), call("dadCalled")}}}},
      {"hintanimationste03_985", kOnLevel<L>, {{1, {stop()}}, {3, {stop(), call("actHint")}}}},
      {"hintanimationste03copy2_991",
       kOnLevel<L>,
       {{1, {stop()}}, {3, {stop(), call("actHint1")}}}},
      // Props that act only on themselves.
      {"PLATE_804",
       kAlone,
       {{1, {stop(), pointer(true), children(false)}}, {2, {stop(), pointer(false)}}}},
      {"Symbol132copy_984", kAlone, {{1, {stop(), pointer(false), children(false)}}}},
      {"Symbol1yikyjhkjhkjhk_807",
       kAlone,
       {{1, {stop(), children(false), pointer(true)}}, {5, {stop(), pointer(false)}}}},
  };
}
}  // namespace

// Called with the module's registrar, it ties each row to its symbol, so clips of these names get
// their frame steps when they are created.
void registerLevel3Clips(engine::ModuleRegistrar& r) {
  common::levels::registerScripts(r, clipGame(), level3Scripts());
}

}  // namespace posyla::clips
