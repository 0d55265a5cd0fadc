#include "games/posyla/clips/level3/Level3Clips.h"

#include "games/posyla/clips/ScriptedClip.h"
#include "games/posyla/sound/SoundController_Posyla.h"

namespace posyla::clips {

namespace {
using SC = SoundController_Posyla;

std::vector<ClipScript> level3Scripts() {
  return {
      {"Babyglowlighton_882",
       2,
       {{5, {childNext("roomLight")}}, {17, {stop(), call("toviLightDone")}}}},
      {"Babyglowlightoncopy_883",
       2,
       {{4, {childNext("roomLight")}}, {7, {stop(), call("toviLightDone1")}}}},
      {"Babynormalcopy6_876", 2, {{12, {cue("ok")}}, {19, {stop(), call("okThumbDone")}}}},
      {"Babynormaldropcuptable_924", 2, {{6, {stop(), call("babyChocoDone")}}}},
      {"Babynormaldroptrophycopy2_928", 2, {{8, {stop(), call("knifeDone")}}}},
      {"Babynormaldroptrophycopy_927", 2, {{5, {stop(), call("babyTrophyDone")}}}},
      {"BabynormallookdownSAYNILLO_887",
       2,
       {{4, {cue("talk")}}, {27, {stop(), call("babyShuDone")}}}},
      {"Babynormallookdowncopy3_917", 2, {{11, {stop(), call("pattlesSeen")}}}},
      {"Babynormallooklovenillo_890",
       2,
       {{13, {countPasses(1, {stop(), resetCount(), holderTo("loveAnim1")})}}}},
      {"Babynormallooknillocopy_879", 2, {{13, {stop(), raiseBubble(0), holderTo("normal")}}}},
      {"Babynormallooksleepnillo_904",
       2,
       {{9, {countPasses(1, {stop(), resetCount(), call("nilloSleep")})}}}},
      {"Babynormalsayoh_881", 2, {{13, {stop(), call("ohDone")}}}},
      {"Babyopeneye_shock_950",
       2,
       {{3, {stopSound(SC::SOUND_SLEEP)}},
        {6, {cue("shock")}},
        {15, {stop(), call("babyShockDone")}}}},
      {"dadslowwalk_811", 2, {{25, {stop(), call("dadReached")}}}},
      {"fathernormalaskglowl_864",
       2,
       {{3, {childTo("baby1", "dadClap"), cue("clap")}},
        {4, {childNext("roomLight")}},
        {8, {stop(), childNext("roomLight"), holderTo("shuAnim")}}}},
      {"fathernormalaskglowlcopy_865",
       2,
       {{4, {childNext("roomLight")}}, {7, {stop(), call("dadLightDone")}}}},
      {"fathernormalcopy3_869", 2, {{25, {stop(), call("startDecorate")}}}},
      {"fathernormalsayshhhhh_866", 2, {{3, {cue("shu")}}, {10, {stop(), call("dadShuDone")}}}},
      {"fatherplacechocolatecup_837", 2, {{8, {stop(), call("chocoDone")}}}},
      {"fatherplacegiftbox_839", 2, {{12, {stop(), call("giftDone")}}}},
      {"fatherplaceoncake_833", 2, {{9, {stop(), call("cakeDone")}}}},
      {"fatherplaceontrophy_835", 2, {{9, {stop(), call("trophyDone")}}}},
      {"fathersaytovi_861", 2, {{8, {cue("tovi")}}, {20, {stop(), call("dadCalled")}}}},
      {"hintanimationste03_985", 1, {{1, {stop()}}, {3, {stop(), call("actHint")}}}},
      {"hintanimationste03copy2_991", 1, {{1, {stop()}}, {3, {stop(), call("actHint1")}}}},
      // Props that act only on themselves.
      {"PLATE_804",
       0,
       {{1, {stop(), pointer(true), children(false)}}, {2, {stop(), pointer(false)}}}},
      {"Symbol132copy_984", 0, {{1, {stop(), pointer(false), children(false)}}}},
      {"Symbol1yikyjhkjhkjhk_807",
       0,
       {{1, {stop(), children(false), pointer(true)}}, {5, {stop(), pointer(false)}}}},
  };
}
}  // namespace

void registerLevel3Clips(engine::ModuleRegistrar& r) {
  registerScripts(r, 3, level3Scripts());
}

}  // namespace posyla::clips
