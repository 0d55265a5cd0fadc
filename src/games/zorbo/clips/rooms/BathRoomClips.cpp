/*
 * Holds the frame tables of the bathroom's clips, from the friends' entrance through teeth,
 * shower, foam and bubbles to the leaving line. A clip typically stops at its last frame and calls
 * a method of the room, which decides what follows. The alien's repeated animations count their
 * passes on the room's laughCnt and jump back or onward by that count. Clips shared with other
 * levels list the same frame again under another owner, with that level's call-back.
 */
#include "games/zorbo/clips/rooms/BathRoomClips.h"

#include <vector>

#include "games/zorbo/clips/common/ZorboClips.h"

namespace zorbo::clips {

namespace {

// Clips on the room, on a character of it, and inside the tub's alien.
constexpr Owner kOnRoom = levelUp(kBathRoom, 1);
// The depth is part of the match: the same clip placed one parent deeper would not find the room
// through this owner.
constexpr Owner kOnCharacter = levelUp(kBathRoom, 2);
// For example, the "heyblix" line below becomes a cue on frame 5, then a stop and a call to
// afterToviExp on frame 31.
constexpr Speaker said{kOnCharacter};
constexpr Owner kInTub = levelUp(kBathRoom, 3);

// The alien's wave: it greets the living room (two up) or the bathroom
// (three up, in the tub).
std::vector<ScriptFrame> waving() {
  // The stop has no owner, so the wave ends on frame 24 wherever it is shown; the cues and
  // afterHello need one of the two owners below.
  std::vector<ScriptFrame> frames{{24, {stop()}}};
  for (const Owner owner : {levelUp(kLivingRoom, 2), kInTub}) {
    frames.push_back({6, owner, {cue("alienSays_hi")}});
    frames.push_back({12, owner, {cue("alienSays_hi")}});
    frames.push_back({24, owner, {call("afterHello")}});
  }
  return frames;
}

}  // namespace

// The loops share laughCnt, so each must begin with it at 0: a six-pass loop that started at 2
// would end after four. countCycle sets it back to 0 on the last pass, and the bubble play does so
// itself before "continue". The repeating big brush does not reset it, which is why its shock call
// comes on the first pass alone.
void registerBathRoomClips(engine::ModuleRegistrar& r) {
  // In the loops stop() stands before needsLevel(), so a clip that finds no room halts at that
  // frame instead of running on, and playFrom comes last to restart it. In the water dance, passes
  // one and two go back to "loop"; the third goes to "continue" and runs on to frame 23, where the
  // room is called. The yes has three entries on frame 27: a plain stop, a call for the rocket
  // site and one for the bathroom, so each level gets its own call-back.
  common::levels::registerScripts(
      r, clipGame(),
      {{"Mc_Hint_Mini_Game_Bathroom_281", kOnRoom, {{1, {stop()}}, endAt(2, "actHint")}},
       {"Mc_Come_259", kOnRoom, {{1, {stop()}}, endAt(9, "afterEntreInRoom")}},
       {"Babystnd_shockedExp_bathroom_248",
        anyOfUp({kStep3, kBathRoom}, 2),
        {endAt(14, "afterShockedExp")}},
       said("Babystnd_call_blix_Bathroom_249", 5, "ToviSays_heyblix", 31, "afterToviExp"),
       said("Babystnd_call_not_right_brush_250", 3, "ToviSays_notRightBrush", 50, "afterToviExp"),
       {"Mc_alien_Hand_Waving__99", waving()},
       // The big brush on the teeth repeats until the heroine calls the
       // alien; its first pass shocks her.
       {"Mc_alien_Brush_2_112",
        kInTub,
        {{5,
          {stop(), needsLevel(), count("laughCnt"),
           atCount("laughCnt", 1, {call("callToviShocked")}), playFrom(2)}}}},
       {"Mc_alien_Brush_001_110",
        kInTub,
        {{5,
          {stop(), needsLevel(),
           countCycle("laughCnt", 6, {call("afterTeethActivity")}, {playFrom(2)})}}}},
       {"Mc_Cock_Ani_140", kOnCharacter, {{1, {stop()}}, endAt(3, "afterTapOn")}},
       {"Mc_alien_Dance_Wid_Water_107",
        kInTub,
        {{17,
          {stop(), needsLevel(),
           countCycle("laughCnt", 3, {playFrom("continue")}, {playFrom("loop")})}},
         endAt(23, "afterTakingShower")}},
       {"Shampoodrop_224",
        kOnRoom,
        {{1, {stop()}},
         {7, {cue("singleDrop")}},
         {13, {cue("singleDrop")}},
         endAt(16, "afterDropingLiquid")}},
       // The heroine laughs at the first pass; the second ends the play.
       {"Mc_alien_Playing_Wid_Bubbles_95",
        kInTub,
        {{4, {cue("alienLaugh")}},
         {10, {cue("bubbleBurst")}},
         {16,
          {stop(), needsLevel(), count("laughCnt"),
           atCount("laughCnt", 1, {send("tovi", "laughLookBack"), cue("laugh"), playFrom("Loop")}),
           atCount("laughCnt", 2, {set("laughCnt", 0), playFrom("continue")})}},
         endAt(22, "afterPlayWithLiquid")}},
       // Six passes of the brush dance; the tub's brush goes back at its end.
       {"Mc_alien_Dance_Wid_Brush_108",
        kInTub,
        {{6, {cue("alienRelax")}},
         {9, {cue("bisBrush")}},
         {13,
          {stop(), needsLevel(),
           countCycle("laughCnt", 6, {playFrom("continue")}, {playFrom("Loop")})}},
         {14, {cue("stop_bisBrush")}},
         {18, {needsLevel(), sibling("brush", 1)}},
         endAt(25, "afterBrushingActivity")}},
       {"dfgdfg_157", kOnRoom, {{1, {stop()}}, {6, {stop()}}, endAt(11, "afterDisappearBubbles")}},
       {"Mc_alien_Soap_Jack_114",
        kInTub,
        {{6, {cue("alienShake")}},
         {18, {call("callToviLaugh")}},
         {21, {cue("alienSurprise")}},
         endWithHolder(31, "foamActivity2")}},
       {"Mc_alien_Soap_Jack_02_121",
        kInTub,
        {{6, {cue("alienShake")}}, {22, {cue("alienSurprise")}}, endAt(36, "afterFoamActivity")}},
       {"Mc_alien_shake_Body_mini_149",
        kOnCharacter,
        {{2, {cue("alienShake")}},
         {14, {cue("waterSplash")}},
         {18, {send("tovi", "saveHerself")}},
         {26, {stop(), host("normalLookAtTovi")}}}},
       said("Babystnd3_4normal_Look_at_Ali_save_Herself_245", 8, "scared", 23, "afterToviExp"),
       said("Babystnd_look_fresh_255", 5, "ToviSays_lookFresh", 40, "afterToviExp"),
       {"Babystnd_Hi_Five_257",
        kOnCharacter,
        {{14, {cue("clap")}},
         {17, {cue("stop_clap")}},
         {19, {cue("jump")}},
         endAt(29, "afterToviExp")}},
       said("Babystnd_lets_Goto_kitchen_256", 5, "ToviSays_gotoKitchen", 45, "afterToviExp"),
       // The yes also ends the alien's joy at the rocket site.
       {"Mc_alien_Say_Yes_156",
        kOnCharacter,
        {{11, {cue("alienSays_hmm")}},
         {27, {stop()}},
         {27, levelUp(kStep6, 2), {call("afterAlienHappy")}},
         {27, {call("afterAlienExp")}}}},
       {"Mc_alien_lookingExcitedtoBubbles_91", levelUp(kStep6, 2), {endAt(24, "afterAlienHappy")}},
       {"Baby_Arrive_252", levelUp(kKitchen, 2), {endAt(13, "afterToviExp")}}});
}

}  // namespace zorbo::clips
