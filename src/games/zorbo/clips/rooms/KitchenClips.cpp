#include "games/zorbo/clips/rooms/KitchenClips.h"

#include <utility>
#include <vector>

#include "games/zorbo/clips/common/ZorboClips.h"
#include "games/zorbo/levels/Kitchen_Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo::clips {

namespace {

using L = Kitchen_Zorbo;
using SC = SoundController_Zorbo;

// The clips on a frame of `alien` or `tovi2` find the kitchen two up; the
// props stand on the kitchen itself.
constexpr Owner kOnCharacter = levelUp(kKitchen, 2);
constexpr Speaker said{kOnCharacter};
constexpr Owner kOnRoom = levelUp(kKitchen, 1);

// A pass of a counting clip: at `frame` it stops (after `before`, which runs
// under any holder) and counts one on the kitchen's `counter`; at `count`
// the counter goes back to 0 and `done` runs, otherwise `each` runs and the
// clip plays again (`again`). A counter left above `count` by a clip cut
// short ends the next clip at its first pass.
ScriptFrame passAt(int frame, const char* counter, int count, Step again, std::vector<Step> done,
                   std::vector<Step> each = {}, const std::vector<Step>& before = {}) {
  each.push_back(std::move(again));
  std::vector<Step> steps = before;
  for (Step step : {stop(), needsLevel(), countReset(counter, count, std::move(done), each)})
    steps.push_back(std::move(step));
  return {frame, std::move(steps)};
}

// The alien's three eating loops, stopped on the sound controller itself.
std::vector<Step> stopEatingSounds() {
  return {silence(SC::SOUND_ALIEN_EAT3), silence(SC::SOUND_ALIEN_EAT),
          silence(SC::SOUND_ALIEN_EAT2)};
}

// While the kitchen's laughCnt is `passes`, the clip's own `part` shows its
// frame `frame` (a bite taken).
ScriptFrame biteAt(int at, int passes, const char* part, int frame) {
  return {at, {needsLevel(), when("laughCnt", passes), inner(part, frame)}};
}

// The glass in hand is emptied.
void emptyGlass(L& kitchen) {
  if (kitchen.currentGlass) kitchen.currentGlass->gotoAndStop(1);
}

// The heroine's laugh: a pass counted on the kitchen's `genCnt` (four, then
// she stops laughing); in the bath and the family living room it loops.
std::vector<ScriptFrame> laughAt(int frame) {
  return {{frame, {stop()}},
          {frame, {countReset("genCnt", 4, {cue("stopLaugh"), host("normal")}, {playFrom(2)})}},
          {frame, anyOfUp({kBathRoom, kStep1}, 2), {needsLevel(), playFrom(2)}}};
}

// The alien's clips, inside `alien`.
std::vector<ClipScript> alienClips() {
  return {
      {"alien_drinking_juice_494",
       kOnCharacter,
       {{1, {cue("alien_slurp")}},
        {12, {cue("alien_slurp")}},
        {23, {on<L>(emptyGlass)}},
        endWithHolder(25, "normal")}},
      {"alien_Frnt_Eat_Chocolate_496",
       kOnCharacter,
       {biteAt(1, 0, "chocolate", 2),
        biteAt(8, 0, "chocolate", 3),
        biteAt(8, 1, "chocolate", 4),
        {12, {cue("alien_eat3")}},
        passAt(25, "laughCnt", 2, playFrom(2), {call("afterExp")}, {}, stopEatingSounds())}},
      {"alien_Eating_Cheese_459",
       kOnCharacter,
       {{9, {send("Fbutter", "empty")}}, endAt(12, "afterButterAnim")}},
      {"alien_Eating_Cheese_Loop_463",
       kOnCharacter,
       {passAt(9, "laughCnt", 4, playFrom(2), {call("afterButterAnim")})}},
      said("alien_Frnt_No_Ani_511", 2, "alien_no", 13, "afterExp"),
      {"alien_Playing_Wid_Jelly_476",
       kOnCharacter,
       {{28, {send("tovi2", "laughAtAlien"), cue("laugh")}},
        {30, {cue("singleEye")}},
        endWithHolder(43, "jellyMoveAnim")}},
      {"alien_Act_Jelly_479",
       kOnCharacter,
       {{7, {cue("alien_laugh")}},
        passAt(23, "laughCnt", 2, playFrom("Loop"), {call("afterExp")})}},
      {"alien_Eating_Jelly_465",
       kOnCharacter,
       {passAt(11, "laughCnt", 4, playFrom(2), {call("afterJellyAnim")})}},
      // After the first pass the heroine starts laughing at the alien.
      {"alien_Eat_Doughnut_485",
       kOnCharacter,
       {{14, {cue("donutPlayingSound")}},
        {23, {when("laughCnt", 0), cue("alien_hoo")}},
        passAt(27, "laughCnt", 6, playFrom("Loop"), {call("afterDonutActivity")},
               {atCount("laughCnt", 1, {send("tovi2", "laughAtAlien"), cue("laugh")})})}},
      {"alien_Frnt_move_Hand_504", kOnCharacter, {endAt(25, "afterExp")}},
      {"alien_Frnt_Eat_Dount_506",
       kOnCharacter,
       {biteAt(7, 0, "donut", 2),
        biteAt(7, 1, "donut", 3),
        {9, {cue("alien_eat3")}},
        passAt(25, "laughCnt", 2, playFrom(2), {inner("donut", 3), call("afterExp")}, {},
               stopEatingSounds())}},
      {"Alien_Hungrry_493",
       kOnCharacter,
       {passAt(16, "laughCnt", 2, playFrom("Loop"), {playFrom("continue")}),
        endWithHolder(21, "normal")}},
      {"alien_Eating_All_Food_480",
       kOnCharacter,
       {passAt(10, "laughCnt", 4, playFrom(2), {call("afterExp")})}},
      said("alien_Eating_Cheese_002_468", 20, "alien_vomet", 38, "afterExp"),
      {"Alien_Throw_Out_said_Doughnut_492", kOnCharacter, {endAt(13, "afterExp")}},
  };
}

// The heroine's clips, inside `tovi2`.
std::vector<ClipScript> heroineClips() {
  return {
      {"Baby_juice_Drop_animation_520",
       kOnCharacter,
       {{14, {cue("liquid")}},
        {28, {send("glass2", "end")}},
        {41, {cue("liquid")}},
        {56, {send("glass1", "end")}},
        {63, {frame("juice", 1)}},
        endAt(70, "afterToviExp")}},
      {"Baby_juice_drink_Anim_525",
       kOnCharacter,
       {{6, {cue("toviDrink")}}, {28, {on<L>(emptyGlass)}}, endAt(33, "afterToviExp")}},
      said("Babystnd_Talk_To_Youdontlikechees_528", 5, "toviSays_cheese", 39, "afterToviExp"),
      said("Babystnd_Talk_To_Alien_why_sad_526", 5, "toviSays_whySad", 40, "afterToviExp"),
      said("Babystnd_Talk_To_Alien_missing_home_527", 6, "toviSays_missingHome", 46,
           "afterToviExp"),
      {"Babystnd_Talk_To_Alien_FINISH_IT_529",
       kOnCharacter,
       {{6, {cue("toviSays_finishIt")}},
        {40, {cue("toviSays_goBack")}},
        endAt(73, "afterToviExp")}},
      {"Mc_Zip_007copy_518", kOnCharacter, {endAt(4, "afterToviExp")}},
      {"Babystnd3_4laughDFG_230", kOnCharacter, laughAt(9)},
      {"Babystnd3_4laugh_302", kOnCharacter, laughAt(13)},
  };
}

// The props: the oven switch, the food panel, the dustbin, the glasses, the
// bubble.
std::vector<ClipScript> props() {
  return {
      {"MC_Oven_Button_453",
       kOnRoom,
       {{1, {stop()}},
        {4, {stop(), send("hand1", "ovenON_KT"), show("bakingTimerTxt")}},
        endAt(8, "afterOvenActivity")}},
      {"Mc_Panel_Ani_560",
       kOnCharacter,
       {{1, {stop()}}, {3, {cue("foodPanel")}}, endAt(7, "afterFoodPanelAppear")}},
      {"MC_Chees_Drop_Dusbin_541", kOnCharacter, {{1, {stop()}}, endAt(8, "afterDustbinActivity")}},
      propResting("MC_Juice_Glaass_439", 16),
      prop("spreadCheese_539"),
      {"_KJ___449", {{1, {stop()}}}},
      {"JHGJHG_537", {{1, {stop()}}}},
      {"mc__Mc_Sha0_558", {{1, {stop()}}}},
      {"Mc_Hint_Mini_Game_Kitchen_544", kOnRoom, {{1, {stop()}}, endAt(3, "actHint")}},
  };
}

}  // namespace

void registerKitchenClips(engine::ModuleRegistrar& r) {
  common::levels::registerScripts(r, clipGame(), alienClips());
  common::levels::registerScripts(r, clipGame(), heroineClips());
  common::levels::registerScripts(r, clipGame(), props());
}

}  // namespace zorbo::clips
