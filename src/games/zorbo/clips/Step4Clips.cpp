/*
 * Declares the clips of the planet scene, some of which other scenes play too. A row has a main
 * owner, and a frame can be listed again with a different owner, so one symbol can answer to the
 * planet, the cockpit or the title screen. The photo passes from alien to heroine by messages sent
 * partway through a clip, while the ends of clips call the scene or move the alien to its next
 * pose.
 */
#include "games/zorbo/clips/Step4Clips.h"

#include "games/zorbo/clips/AlienJumps.h"
#include "games/zorbo/clips/common/ZorboClips.h"
#include "games/zorbo/levels/Step4_Zorbo.h"

namespace zorbo::clips {

namespace {

using L = Step4_Zorbo;

constexpr Owner kPlanet = levelUp(kStep4, 2);
// The same depth as on the planet, but with the cockpit's class as the test, for symbols used in
// both places.
constexpr Owner kCockpit = levelUp(kStep5, 2);

// The heroine's planet clips that the cockpit plays too: they go on there at
// their last frame.
std::vector<ScriptFrame> endHereOrInTheCockpit(int frame) {
  // The object two parents up can match just one of the two owners, so afterToviAction is called
  // once. The second entry needs no stop of its own, because the first already stops the clip on
  // that frame.
  return {{frame, {stop(), call("afterToviAction")}}, {frame, kCockpit, {call("afterToviAction")}}};
}

}  // namespace

// The running alien has two ends: at frame 31 the scene is asked for the next run, and at frame 59
// it hears that the action is over. Between them, frame 40 tells the heroine to start looking.
void registerStep4Clips(engine::ModuleRegistrar& r) {
  common::levels::registerScripts(
      r, clipGame(),
      {{"Babystnd_Isthisyourplanet_007_743", kPlanet,
        joined({{6, {cue("ToviSays_isYourPlanet")}}, {6, kCockpit, {cue("ToviSays_isYourPlanet")}}},
               endHereOrInTheCockpit(47))},
       {"Babystnd_says_bye_s4_745", kPlanet,
        joined({{6, {cue("ToviSays_bye")}}}, endHereOrInTheCockpit(44))},
       {"Babystnd_thanx_744", kPlanet,
        joined({{5, {cue("ToviSays_thanku")}}}, endHereOrInTheCockpit(30))},
       {"Babystnd_Hand_waving_746", kPlanet, {{1, {stop()}}, endAt(31, "afterToviAction")}},
       {"Babystnd3_4_Get_Frame_755", kPlanet, {endAt(14, "afterToviAction")}},
       // One pass of the call, counted on the scene's scheduler count.
       {"Babystnd3_4_Shout_blix_blix_752",
        kPlanet,
        {{45, {stop()}},
         {45, levelUp(kWelcome, 2), {call("callNextActivity")}},
         {45, {needsLevel(), countCycle("loopCnt", 1, {call("afterToviAction")}, {playFrom(2)})}}}},
       {"sDJHNFGRWJ_753",
        levelUp(kStep4, 3),
        {{12, levelUp(kWelcome, 3), {cue("toviSays_blix")}}, {12, {cue("toviSays_blix")}}}},
       {"Mc_alien_Looking_here_N_There_711",
        kPlanet,
        {{6, {cue("alienExcited")}}, endWithHolder(30, "runAway")}},
       {"mc_Run_Away_710",
        kPlanet,
        {{2, {cue("alien_run1")}},
         endAt(31, "callNextAlienRun"),
         {37, {cue("alien_run2")}},
         {40, {send("tovi", "finding")}},
         endAt(59, "afterAlienAction")}},
       {"Mc_alien_Normal_Holding_Snap_appear_inScreen_712",
        kPlanet,
        {{5, {cue("toviSays_surprise")}}, endAt(21, "afterAlienAction")}},
       {"Mc_alien_Normal_Holding_Snap_magic_in_photo_713",
        kPlanet,
        {{14, {cue("magicRays")}},
         {25, {cue("stopMagicRays")}},
         endWithHolder(33, "comeNearTovi")}},
       {"mc_NEar_Go__TOvaa_715", kPlanet, {endAt(8, "afterStopNearTovi")}},
       {"Mc_alien_Stop_02_717", kPlanet, {endWithHolder(12, "giveToTovi")}},
       {"Mc_alien_Give_Tovaa__718",
        kPlanet,
        {{2, {send("tovi", "pickPhoto"), cue("laugh")}}, endWithHolder(16, "normalWithoutBP")}},
       {"mc_NEar_Go__TOvaacopyfhgfh_716", kPlanet, {endAt(8, "afterAlienAction")}},
       {"Mc_alien_Hand_Waving_Look_at_TOvaa_705",
        kPlanet,
        {{31, {stop(), on<L>([](engine::MovieClip& clip, L& l) {
                 // When the activity is being repeated, the end of the wave goes straight to the
                 // scene.
                 if (l.againActivity) {
                   l.afterAlienAction();
                 } else if (auto* alien = clip.parent() ? clip.parent()->asMovieClip() : nullptr) {
                   // Otherwise the wave gives way to the alien's standing pose, and the scene is
                   // not called from here. The callback takes the clip as well as the scene
                   // because the pose belongs to the clip's parent.
                   alien->gotoAndStop("normalWithoutBP");
                 }
               })}}}},
       {"Mc_alien_Jumping_704", kPlanet, alienJumpEnd(46)}});
}

}  // namespace zorbo::clips
