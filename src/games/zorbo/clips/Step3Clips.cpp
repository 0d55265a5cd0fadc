/*
 * Declares the clips of the heroine's room in two tables, one for each of the scene's levels, and
 * registers both together. Clips drive one another in two ways: one sends a message to a named
 * neighbour partway through, so that both characters react in time, or one calls a scene method at
 * its end and the scene chooses what follows. Repeats are counted on fields of the scene, not of
 * the clip, and several clips share actCnt, so each cycle has to leave it ready for the next user.
 */
#include "games/zorbo/clips/Step3Clips.h"

#include "games/zorbo/clips/AlienJumps.h"
#include "games/zorbo/clips/common/ZorboClips.h"
#include "games/zorbo/levels/Step3_Zorbo.h"

namespace zorbo::clips {

namespace {

using L = Step3_Zorbo;

// On a character of the scene, and on the scene itself.
constexpr Owner kScene = levelUp(kStep3, 2);
// For clips that sit directly on the scene, such as the zooming box; with a depth of 2 the test
// would look past the scene and the clip would merely stop.
constexpr Owner kOnScene = levelUp(kStep3, 1);

// Carries the owner test for clips that speak or sound one cue and then call the scene at their
// last frame.
constexpr Speaker said{kScene};

// Two sad passes, then the idea; an alien hint keeps the alien sad.
void sadPass(engine::MovieClip& clip, L& scene) {
  // The hint is tested first, so while it is set the pass is not counted. Otherwise, from 0, the
  // first pass makes the count 1 and loops, and the second makes it 2 and ends the sadness. The
  // comparison is exact, so the count must start below 2.
  if (!scene.isAlienHint && ++scene.actCnt == 2) {
    // Cleared because the tape, the bird and the toy clips count on the same field.
    scene.actCnt = 0;
    // The clip's parent is the alien, whose frame changes to the next pose; without a movie clip
    // as parent nothing is moved.
    if (auto* alien = clip.parent() ? clip.parent()->asMovieClip() : nullptr)
      alien->gotoAndStop("happyAfterIdea");
    // Returns even when no alien was found, so the clip stays stopped instead of looping.
    return;
  }
  clip.gotoAndPlay("Loop");
}

// Lists the clips from the parcel to the television transition. With countCycle the tape loops on
// passes 1 and 2 and goes on to its ending on pass 3. The toy game instead uses count with two
// checks: pass 1 sends the heroine her laugh, pass 6 calls afterPlayingWithtoy, and each pass
// still replays from frame 2, so the game keeps running after the player may go on. The messages
// to tovi3, tovi5 and alien3 are tied to exact frames; moving one puts the two characters out of
// step.
std::vector<ClipScript> levelOne() {
  return {
      {"Babystnd_Push_Box_1052",
       kScene,
       {{1, {stop()}},
        {6, {cue("boxPush")}},
        {12, {cue("boxPush")}},
        endAt(35, "afterPushingBox")}},
      {"Babystnd_Zip_zap_1062", kScene, {endAt(3, "afterToviShift")}},
      // Three tugs at the tape, then the ending.
      {"Baby_Remove_Dori_1064",
       kScene,
       {{10, {cue("trying")}},
        {17,
         {stop(), needsLevel(),
          countCycle("actCnt", 3, {playFrom("continue")}, {playFrom("Loop")})}},
        endAt(36, "afterOpenBox")}},
      {"Babystnd3_4tovi_Cutting_Box_1068",
       kScene,
       {{6, {cue("scissor")}},
        {12, {cue("stopScissor"), frame("stand", 1)}},
        endAt(18, "afterCuttingBox")}},
      {"MC_Zoom_Box_1189",
       kOnScene,
       {{1, {stop()}}, endAt(5, "boxZooming"), endAt(9, "boxZooming")}},
      {"MC_Box_Cutting_Ani_1193",
       kScene,
       {{1, {stop()}},
        {2, {cue("boxCutting")}},
        endAt(8, "boxCuttingAnimation"),
        {10, {cue("boxCutting")}},
        {14, {frame("stand", 1)}},
        endAt(16, "boxCuttingAnimation")}},
      prop("pencilcase_1186"),
      {"MC_Wid_Alien_1055",
       kScene,
       {{7, {send("tovi3", "shockedExp")}},
        {21, {cue("alienScared")}},
        endAt(35, "afterAlienComeOut")}},
      {"Babystnd_Horribal_1077", kScene, {{12, {cue("scared")}}, {20, {stop(), host("getHide")}}}},
      {"Babystnd_Zip_1078", kScene, {endAt(3, "afterHide")}},
      {"Babystnd_Dwn_1080", kScene, {endAt(5, "afterHideBehind")}},
      {"Mc_alien_Look_Tova_N_Run0_1119",
       kScene,
       {{8, {send("tovi5", "comeOut")}},
        {11, {cue("alienScared")}},
        endAt(22, "afterLookingAtEachOther")}},
      {"Babystnd3_4_horribel_02_1083", kScene, {{11, {stop(), host("scared")}}}},
      {"Mc_Run_03_1120", kScene, {endAt(4, "afterAlienRunAway")}},
      {"Mc_alien_Dwn_0_1121",
       kScene,
       {{3, {cue("collied_alien")}},
        {5, {send("shelf", "anim"), send("stand", "blank"), cue("alienNegative")}},
        endAt(21, "afterCollied")}},
      // The shelf has tipped over: the stand and the duck lie on the floor.
      {"MC_sa_1188",
       kScene,
       {{14,
         {stop(), needsLevel(), visible("shelf.stand", false), visible("shelf.duck", false),
          send("duck", "dropped"), frame("stand", 1)}}}},
      {"Mc_Alien_Wid_1122",
       kScene,
       {{1, {countTo("loopCnt10", 1, {cue("birdFlying")})}},
        {3, {when("actCnt", 0), send("tovi5", "laughAtBed")}},
        {20,
         {stop(), needsLevel(), countCycle("actCnt", 1, {call("afterBirdAnim")}, {playFrom(2)})}}}},
      {"Babystnd3_4_Laf_Back_Cot_1089", kScene, {{1, {cue("laugh")}}, endAt(33, "afterExp")}},
      {"Mc_Alien_Look_At_Toy_0_1139",
       kScene,
       {{10, {cue("magicRays")}},
        {14, {send("tovi5", "shockedWithBed")}},
        {23, {frame("duck", 4), cue("stopmagicRays")}},
        {24, {cue("stopmagicRays")}},
        endWithHolder(28, "normalWithSmile")}},
      said("Babystnd_surprised_1090", 11, "shocked", 31, "lookOnToy"),
      {"Mc_Alien_Look_At_Toy_N_Normalcopy_1161",
       kScene,
       {{23,
         {stop(), needsLevel(), countTo("loopCnt5", 1, {call("afterMagic")}), playFrom("Loop")}}}},
      // The heroine laughs on the first pass; the sixth lets the player go on.
      {"Mc_Alien_Playing_Wid_Alien_1141",
       kScene,
       {{6, {cue("playingWithToy")}},
        {15, {cue("stopPlayingWithToy")}},
        {17,
         {stop(), needsLevel(), count("actCnt"),
          atCount("actCnt", 1, {send("tovi5", "laughAtBed"), cue("laugh")}),
          atCount("actCnt", 6, {call("afterPlayingWithtoy")}), playFrom(2)}}}},
      {"Babystnd_coughs_1091",
       kScene,
       {{6, {cue("coughing")}},
        {20, {send("alien3", "giveToyToTovi")}},
        endWithHolder(27, "normalWithBed")}},
      {"Mc_Alien_Playing_Stop_Play__1143",
       kScene,
       {{11, {cue("alienScared")}}, {24, {frame("duck", 1)}}, endAt(26, "afterPutToy")}},
      said("Babystnd_Talk_To_Alien_1092", 6, "toviSays_whoYou", 42, "afterToviTalk"),
      // The gibberish loop plays twice, then its ending.
      {"Mc_alien_Talk_0_1144",
       kScene,
       {{6, {cue("alienTalk")}},
        {22,
         {stop(), needsLevel(),
          countCycle("laughCnt", 2, {playFrom("continue")}, {playFrom("Loop")})}},
        endAt(33, "afterAlienTalk")}},
      said("Babystnd_Talk_To_Alien_02_1107", 4, "toviSays_dontUnderstand", 53, "afterToviTalk"),
      {"Mc_alien_sadexpression_1145",
       kScene,
       {{5, {cue("alienTense")}}, {23, {stop(), on<L>(sadPass)}}}},
      {"Mc_alien_sadexpression_Rpt_1146", kScene, {endAt(24, "showIdeaBubble")}},
      said("Mc_alien_got_idea_1147", 1, "ideaBubble", 18, "afterIdea"),
      {"Mc_alien_Jadduu_1148",
       kScene,
       {{7, {cue("magicRays")}},
        {20, {cue("stopmagicRays")}},
        {26, {stop(), play("TVtransition", 2)}}}},
  };
}

// Lists the clips for first aid, the window and the high five. The curtain's last frame just
// stops, so no scene method is called from there. The happy jump joins the shared ending, which
// has branches for the planet, the cockpit and the win screen, with one more entry for this scene.
// Both parts name frame 66 and must change together, or the scene would be called on a different
// frame from the stop.
std::vector<ClipScript> levelTwo() {
  return {
      said("Babystnd_Talk_To_Alien_03_1108", 5, "youAreAlien", 33, "afterToviTalk"),
      said("Babystnd_Talk_To_Alien_name_u_blix_1109", 4, "toviSays_name_u_blix", 32,
           "afterToviTalk"),
      said("Babystnd_Talk_To_Alien_treat_you_1110", 4, "toviSays_treateYou", 40, "afterToviTalk"),
      prop("firstedbox000_1171"),
      {"Babystnd3_4First_AidBox_Open_1103", kScene, {endAt(14, "afterHandleAidBox")}},
      {"Mc_alien_Talk_no_1152",
       kScene,
       {{5, {cue("alienNo")}}, endWithHolder(27, "pointToWindow")}},
      {"Mc_alien_Poiting_Towards_1160", kScene, {endAt(33, "afterAlienTalk")}},
      {"Mc_alien_Talk_1_1151", kScene, {endAt(51, "afterAlienTalk")}},
      prop("Mc_Curtan_1039"),
      {"MC_Curtan_002_1040", kScene, {{1, {stop()}}, {3, {cue("curtain")}}, {37, {stop()}}}},
      said("Mc_alien_CutsGet_disappear_1153", 28, "spark", 42, "afterCutsDisappear"),
      {"Babystnd_shockedExp_1106", kScene, {endAt(14, "afterShockedExp")}},
      said("Babystnd_look_alright_now_1105", 5, "toviSays_lookFine", 43, "afterLookFine"),
      {"Babystnd_Hi_FivecGHJHGJ_1111",
       kScene,
       {{11, {cue("clap")}},
        {15, {cue("stop_clap")}},
        {16, {cue("jump")}},
        endAt(19, "afterHighFive")}},
      prop("Oinmentcreem000_1174"),
      prop("votttonbunsh_1179"),
      // The alien's happy jump: in the scene it goes on once it has jumped.
      {"Mc_alien_Jumpingcopy_1162", kScene,
       joined(alienJumpEnd(66), std::vector<ScriptFrame>{{66, {call("afterAlienHappy")}}})},
  };
}

}  // namespace

// Both tables are registered at once, whichever level the scene is at, and their rows use the same
// class of owner.
void registerStep3Clips(engine::ModuleRegistrar& r) {
  common::levels::registerScripts(r, clipGame(), levelOne());
  common::levels::registerScripts(r, clipGame(), levelTwo());
}

}  // namespace zorbo::clips
