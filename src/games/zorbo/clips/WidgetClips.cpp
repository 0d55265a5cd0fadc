#include "games/zorbo/clips/WidgetClips.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "games/zorbo/Zorbo.h"
#include "games/zorbo/clips/common/ZorboClips.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo::clips {

namespace {

using SC = SoundController_Zorbo;

// The circle icon's owners, and those of them that hear it go off.
constexpr Owner kCircle = anyOfUp({kStep1, kLivingRoom, kBedRoom, kStep5, kBathRoom}, 1);
constexpr Owner kCircleGoOff = anyOfUp({kStep1, kLivingRoom, kBathRoom}, 1);
// The arrow inside the icon, two up from them; it counts its loops on
// glowCnt in the living rooms, on laughCnt in the other rooms and the cockpit.
constexpr Owner kArrow = anyOfUp({kStep1, kLivingRoom, kBedRoom, kStep5, kBathRoom}, 2);
constexpr Owner kArrowOnGlow = anyOfUp({kStep1, kLivingRoom}, 2);
constexpr Owner kArrowOnLaugh = anyOfUp({kBedRoom, kStep5, kBathRoom}, 2);
// The countdown's owners for each number, and for its end after the 2.
constexpr Owner kThree = anyOfUp({kStep5, kStep4}, 1);
constexpr Owner kTwoOne = anyOfUp({kStep5, kStep4, kStep6}, 1);
constexpr Owner kEnd2 = anyOfUp({kStep6, kStep4}, 1);

// A bubble: stops at frame 1, and at its resting frame stops and calls
// actHint on its parent when the parent is an owner.
ClipScript bubble(const char* symbol, int resting, Owner owners) {
  return {symbol, owners, {{1, {stop()}}, endAt(resting, "actHint")}};
}

// The arrow's loops each play twice, then the other one: at the end of
// `again` the owner's counter says which.
std::vector<ScriptFrame> arrowLoopEnd(int frame, const char* again, const char* other) {
  return {
      {frame, {stop()}},
      {frame, kArrowOnGlow, {countCycle("glowCnt", 2, {playFrom(other)}, {playFrom(again)})}},
      {frame, kArrowOnLaugh, {countCycle("laughCnt", 2, {playFrom(other)}, {playFrom(again)})}}};
}

// The zip-in stops at `frame`: the rooms are told it has entered, the
// kitchen and the rocket site settle the alien clip at its label.
ClipScript zipIn(const char* symbol, int frame) {
  return {symbol,
          {{frame, {stop()}},
           {frame, levelUp(kKitchen, 2), {needsLevel(), host("normal")}},
           {frame, levelUp(kStep6, 2), {needsLevel(), host("normalInBlind")}},
           {frame, anyOfUp({kLivingRoom, kBathRoom}, 2), {call("afterEntreInRoom")}}}};
}

}  // namespace

int star_appe4_003_426::starsFor(double star) {
  return static_cast<int>(std::clamp(std::lround(star), 1L, 3L));
}

star_appe4_003_426::star_appe4_003_426() {
  common::levels::scriptClip(*this, clipGame(), kAlone,
                             {{1, {common::levels::steps::stop()}},
                              {2, {sound(SC::SOUND_LEVELUP_STAR1)}},
                              {11, {sound(SC::SOUND_LEVELUP_STAR2)}},
                              {21, {sound(SC::SOUND_LEVELUP_STAR3)}}});
  // Stops after `stars` stars when the rating shows that many.
  const auto stopFor = [this](int stars) {
    if (stars < 3 && starsFor(Zorbo::star) != stars) return;
    stop();
    Zorbo::clickLevelup = true;
  };
  addFrameScript(10, [stopFor] { stopFor(1); });
  addFrameScript(20, [stopFor] { stopFor(2); });
  addFrameScript(30, [stopFor] { stopFor(3); });
}

void registerWidgetClips(engine::ModuleRegistrar& r) {
  r.registerClass<star_appe4_003_426>("star_appe4_003_426");
  common::levels::registerScripts(
      r, clipGame(),
      {bubble("Mc_Hint_Step1_811", 2, anyOfUp({kStep1, kLivingRoom, kStep2}, 1)),
       bubble("Mc_Hint_Step3_1204", 2, levelUp(kStep3, 1)),
       // It rests at frame 3: actHint one tick after it opens.
       bubble("Mc_Hint_Step7_866", 3, anyOfUp({kStep1, kLivingRoom, kStep6}, 1)),
       {"bathroombtncopy_261",
        {{1, {stop()}},
         {2, kCircle, {cue("circle_icon")}},
         {8, {stop(), start("circle", 2)}},
         {10, {inner("circle", 1)}},
         {16, kCircleGoOff, {call("circleGoOff")}}}},
       {"batharrowcopy_262", joined({{1, {stop()}}, {4, kArrow, {cue("highlight")}}},
                                    arrowLoopEnd(10, "l1", "l2"), arrowLoopEnd(18, "l2", "l1"))},
       {"Mc_counting_805",
        {{1, {stop()}},
         {2, kThree, {cue("count3")}},
         {6, kThree, {stop(), call("afterCounting")}},
         {7, kTwoOne, {cue("count2")}},
         {11, kEnd2, {stop(), call("afterCounting")}},
         {12, kTwoOne, {cue("count1")}},
         {17, kTwoOne, {stop(), call("afterCounting")}}}},
       // The TV transition calls back two ticks after it is played from frame 2.
       {"Mc_fdgh_992",
        {{1, {stop()}}, {4, anyOfUp({kStep1, kStep3}, 1), {stop(), call("afterTVTransition")}}}},
       zipIn("Mc_Alien_Zip_Pan_147", 5),
       zipIn("Mc_Alien_Zip_Pan_blind_fold_706", 6),
       // The pause buttons: a tap on their parts reports the button's own name.
       {"Mc_pausebuttoncopy_1014", {{1, {stop(), button()}}}},
       {"_1stpausecopy_1015", {{1, {solid()}}}},
       // The level-up panel: the player needs the pointer for its buttons.
       {"Levelup_418",
        {{1, {stop(), pointer(false)}},
         {15, {stop(), cursor(true), pointer(true), start("scoreBox.mySmiley", 2)}}}}});
}

}  // namespace zorbo::clips
