#include "games/zorbo/clips/Step5Clips.h"

#include "games/zorbo/clips/common/ZorboClips.h"

namespace zorbo::clips {

namespace {

constexpr Owner kCockpit = levelUp(kStep5, 2);
constexpr Owner kPlanet = levelUp(kStep4, 2);

// A heroine's clip: its cue at `cueFrame` (none at 0), the end at `last`,
// after the frames of its own in `more`.
ClipScript heroine(const char* symbol, int cueFrame, const char* line, int last,
                   std::vector<ScriptFrame> more = {}) {
  if (cueFrame > 0) more.push_back({cueFrame, {cue(line)}});
  more.push_back({last, {stop(), call("afterToviAction")}});
  return {symbol, kCockpit, std::move(more)};
}

// A pass of a loop counted on `counter`: at `passes` the count starts again
// and the clip plays from `done`, else from `again`.
Step loop(const char* counter, int passes, const char* done, const char* again) {
  return countCycle(counter, passes, {playFrom(done)}, {playFrom(again)});
}

// A body in the view: holds at `hold` until played on, and at `last` turns
// the view to the open star field.
ClipScript body(const char* symbol, int hold, int last) {
  return {symbol, kAlone, {{hold, {stop()}}, {last, {stop(), host("allStars")}}}};
}

}  // namespace

void registerStep5Clips(engine::ModuleRegistrar& r) {
  common::levels::registerScripts(
      r, clipGame(),
      {heroine("Baby_Pullsthelever_782", 8, "handle", 13, {{4, {show("lever1", false)}}}),
       heroine("Baby_Pullsthelever_Lift_Right_795", 0, "", 28,
               {{9, {call("setBGHorizontal")}},
                {16, {stop(), needsLevel(), loop("laughCnt", 6, "continue", "Loop")}}}),
       heroine("Baby_Stop_793", 7, "handle", 16),
       heroine("Baby_Say_to_Moun_789", 5, "ToviSays_yesIknow", 35),
       heroine("Baby_Say_we_vesomething0_790", 5, "ToviSays_planetIdentified", 36),
       heroine("Baby_Say_we_vesomething2_791", 5, "ToviSays_planetIdentified2", 35),
       // Asked in the cockpit or on the planet; only the cockpit goes on from it.
       heroine("Babystnd_Isthisyourplanetlittlealien__02_736", 6, "ToviSays_isYourPlanet", 38,
               {{6, kPlanet, {cue("ToviSays_isYourPlanet")}}}),
       heroine("Baby_Say_Found_Planet0_792", 4, "ToviSays_planetFound", 34),
       heroine("Baby_Bye_0_794", 8, "tovi_bye", 24),
       heroine("Baby_Preparingfortakeoff_775", 10, "slideArrange", 42),
       heroine("Baby_Shaking_Space_Ship_787", 0, "", 31),
       heroine("Mc_Baby_insiderocket_773", 0, "", 11),
       // Shakes until its seat plays it on from "continue", then sits still.
       {"Mc_alien_Shaking0_700",
        kCockpit,
        {{19, {stop(), needsLevel(), playFrom("Loop")}}, {26, {stop(), host("normal")}}}},
       {"Mc_alien_Show_Snap_701",
        kCockpit,
        {{7, {when("laughCnt", 0), cue("alien_ohh")}},
         {12, {stop(), needsLevel(), loop("laughCnt", 4, "continue", "Loop")}},
         {18,
          {stop(), needsLevel(),
           countCycle("animCnt", 2, {call("afterAlienAction")}, {playFrom(2)})}}}},
       {"Mc_alien_Show_Snap_N_Match_703",
        kCockpit,
        {{16, {stop(), needsLevel(), loop("laughCnt", 2, "Loop2", "Loop")}},
         {17, {when("laughCnt", 0), cue("alienNo")}},
         {22, {stop(), needsLevel(), loop("laughCnt", 4, "continue", "Loop2")}},
         {27, {stop(), call("afterAlienAction")}}}},
       body("MC_Grha_01_687", 5, 42),
       body("grahsdf_686", 4, 47),
       {"Mc_Popup_2_809", kAlone, {{1, {stop()}}}}});
}

}  // namespace zorbo::clips
